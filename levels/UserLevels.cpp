/*
 * Turns a folder of level files into a list the game can show, with a reason beside each level
 * that cannot be played. list() collects and sorts the paths, then problemOf() runs each file
 * through the level expander and the base check. A broken file therefore stays in the list with
 * its message instead of stopping the scan. Names and messages pass through shown() before they
 * reach the record, while the store key is hashed from the raw file name.
 */
#include "levels/UserLevels.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <system_error>

#include "levels/LevelFile.h"
#include "platform/prefs/PrefStore.h"

namespace fs = std::filesystem;

namespace {

// The length of the UTF-8 sequence at `at`, or 0 when it is not one (or a control character).
std::size_t printableSequence(const std::string& s, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = byte(at);
    if (c >= 0x20 && c < 0x7f) return 1;
    // The first byte gives the length: c3 a9 starts with c3, so n is 2. Bytes that cannot start a
    // sequence, such as 80 to c1 and f5 upwards, give 0, as do 7f and the control characters below
    // 20.
    std::size_t n = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
    // The size test must come before the loop, which reads up to n - 1 bytes further on.
    if (n == 0 || at + n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((byte(at + i) & 0xc0) != 0x80) return 0;
    if (c == 0xe0 && byte(at + 1) < 0xa0) return 0;  // overlong
    if (c == 0xed && byte(at + 1) >= 0xa0) return 0;  // surrogate
    if (c == 0xf0 && byte(at + 1) < 0x90) return 0;   // overlong
    if (c == 0xf4 && byte(at + 1) >= 0x90) return 0;  // past U+10FFFF
    if (c == 0xc2 && byte(at + 1) < 0xa0) return 0;   // C1 controls
    return n;
}

// Strips "\r" too, because the file is read in binary mode and CRLF lines keep it. A blank line
// gives an empty string.
std::string trimmed(const std::string& s) {
    auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// An own level plays on the classic level template: another base (the missions', the harder
// series') would run that mode's rules and move its progress.
std::string baseProblem(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    bool inLevel = false;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // A comment needs a space before its "#": "base = x # note" becomes "base = x". A line
        // starting with "#" stays whole, but its key is then "# base" and does not match.
        std::string t = trimmed(line.substr(0, line.find(" #")));
        // Any line starting with "[" opens a new section, so a base key outside [level] is not
        // checked.
        if (t.starts_with("[")) inLevel = t == "[level]";
        auto equals = t.find('=');
        if (!inLevel || equals == std::string::npos || trimmed(t.substr(0, equals)) != "base") continue;
        if (trimmed(t.substr(equals + 1)) != UserLevels::kBase)
            return name + ":" + std::to_string(number) + ": an own level plays on base = " + UserLevels::kBase;
    }
    return {};
}

std::string problemOf(const fs::path& file, const tint::Assets& assets) {
    try {
        // Called for its exceptions alone; the result is dropped. The base check runs only on a
        // file that expands.
        LevelFile::expand(file, assets);
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (std::string p = baseProblem(text.str(), file.filename().string()); !p.empty()) return p;
    } catch (const std::exception& e) {
        std::string message = e.what();
        // The folder is the player's own; the message starts at the file's name.
        std::string folder = file.parent_path().string() + "/";
        if (message.starts_with(folder)) message.erase(0, folder.size());
        return message;
    }
    return {};
}

}  // namespace

fs::path UserLevels::folder() {
    return tint::PrefStore::defaultPath().parent_path() / "levels";
}

std::string UserLevels::shown(const std::string& bytes, std::size_t limit) {
    std::string out;
    std::size_t characters = 0, at = 0;
    // The limit counts characters, not bytes, and an escaped byte counts as one although it prints
    // four. "..." comes on top of the limit when input is left over.
    for (; at < bytes.size() && characters < limit; ++characters) {
        if (std::size_t n = printableSequence(bytes, at)) {
            out.append(bytes, at, n);
            at += n;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(bytes[at]));
        out += escaped;
        ++at;
    }
    if (at < bytes.size()) out += "...";
    return out;
}

// The key depends on the file name alone, so editing a level keeps its record and renaming it
// starts a new one. The multiplication wraps at 64 bits, as FNV-1a expects.
std::string UserLevels::storeKeyOf(const std::string& fileName) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : fileName) hash = (hash ^ c) * 1099511628211ull;
    char key[32];
    std::snprintf(key, sizeof key, "%s%016llx", kStoreKeyPrefix, static_cast<unsigned long long>(hash));
    return key;
}

std::vector<UserLevels::Level> UserLevels::list(const fs::path& folder, const tint::Assets& assets) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        // A separate error code, so one unreadable entry does not end the loop, which stops on ec.
        std::error_code kind;
        if (file.extension() == ".level" && fs::is_regular_file(file, kind)) files.push_back(file);
    }
    // Directory order is unspecified; sorting before the cut makes the same files survive it each
    // time.
    std::sort(files.begin(), files.end());
    if (files.size() > kMaxLevels) files.resize(kMaxLevels);
    std::vector<Level> levels;
    for (const fs::path& file : files) {
        std::string name = file.filename().string();
        levels.push_back({file, shown(file.stem().string()), storeKeyOf(name), shown(problemOf(file, assets), 160)});
    }
    return levels;
}
