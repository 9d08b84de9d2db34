/*
 * Turns the locale variables of the environment into an ordered wish list and returns the first
 * wish that matches a code the caller knows.
 */
#include "platform/core/SystemLanguage.h"

#include <cstdlib>
#include <vector>

namespace tint {

namespace {
std::string variable(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// "ru_RU.UTF-8", "ru@latin", "ru" -> "ru".
std::string languageOf(const std::string& locale) {
    std::string code = locale.substr(0, locale.find_first_of("_.@"));
    for (char& c : code)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return code;
}
}  // namespace

std::string SystemLanguage::fromEnvironment(std::initializer_list<const char*> known) {
    std::string locale = variable("LC_ALL");
    if (locale.empty()) locale = variable("LC_MESSAGES");
    if (locale.empty()) locale = variable("LANG");
    std::vector<std::string> wanted;
    if (!locale.empty() && locale != "C" && locale != "POSIX" && !locale.starts_with("C.")) {
        std::string list = variable("LANGUAGE");
        // Empty items are skipped, so "ru::en" yields "ru" and "en". After the last item from
        // becomes size + 1, which ends the loop.
        for (std::size_t from = 0; from <= list.size();) {
            std::size_t to = list.find(':', from);
            if (to == std::string::npos) to = list.size();
            if (to > from) wanted.push_back(list.substr(from, to - from));
            from = to + 1;
        }
    }
    // The locale is the last wish: with LANGUAGE "de:fr", LANG "ru_RU.UTF-8" and known codes "en"
    // and "ru", the answer is "ru".
    wanted.push_back(locale);
    for (const std::string& w : wanted)
        for (const char* k : known)
            if (languageOf(w) == k) return k;
    return "";
}

}  // namespace tint
