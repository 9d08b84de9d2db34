// The desktop's language as gettext would pick it from the environment.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/SystemLanguage.h"

using tint::SystemLanguage;

TEST(SystemLanguage, FollowsTheLocaleVariablesInGettextsOrder) {
    // Each row gives LANGUAGE, LC_ALL, LC_MESSAGES and LANG in that order, then the answer; null
    // means the variable is not set at all, which differs from set but empty.
    struct Case {
        const char *language, *all, *messages, *lang, *expected;
    };
    // LC_ALL and LC_MESSAGES each win over LANG: the fourth row has an English LC_ALL beside a
    // Russian LANG and expects "en".
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "ru_RU.UTF-8", "ru"},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", ""},
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", "en"},
        {nullptr, "en_US.UTF-8", nullptr, "ru_RU.UTF-8", "en"},
        {nullptr, nullptr, "ru_UA.UTF-8", "en_US.UTF-8", "ru"},
        {"de:ru", nullptr, nullptr, "en_US.UTF-8", "ru"},  // the first known of LANGUAGE's list
        {"ru", nullptr, nullptr, "C", ""},                 // LANGUAGE counts only beside a real locale
        {"ru", "C.UTF-8", nullptr, nullptr, ""},
        {nullptr, nullptr, nullptr, "RU@latin", "ru"},
        {nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + (c.all ? c.all : "-") + " " +
                     (c.messages ? c.messages : "-") + " " + (c.lang ? c.lang : "-"));
        auto set = [](const char* name, const char* value) {
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        };
        set("LANGUAGE", c.language);
        set("LC_ALL", c.all);
        set("LC_MESSAGES", c.messages);
        set("LANG", c.lang);
        // Only the languages in this list can be answered, so de_DE gives an empty string and
        // "de:ru" passes on to "ru".
        EXPECT_EQ(SystemLanguage::fromEnvironment({"en", "ru"}), c.expected);
    }
    // Leaves none of the last row's values behind for later tests in the same process.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
}
