#include "platform/core/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
#include "platform/core/SceneError.h"

namespace tint {

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string sizeText(std::uintmax_t bytes) {
    // Only whole megabytes are shortened: 16777216 gives "16 MB", 1048577 gives "1048577 bytes".
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    return std::to_string(bytes) + " bytes";
}

// Empty when `st` describes a regular file no larger than the cap.
std::string judge(const struct stat& st, std::uintmax_t maxBytes) {
    if (!S_ISREG(st.st_mode)) return "is " + kindOf(st.st_mode) + ", not a regular file";
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return "is larger than " + sizeText(maxBytes);
    return {};
}

}  // namespace

std::string DataFile::problem(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return std::string("cannot be read: ") + std::strerror(errno);
    return judge(st, maxBytes);
}

std::optional<std::string> DataFile::read(const std::filesystem::path& file, std::string& problem,
                                          std::uintmax_t maxBytes) {
    auto refuse = [&](const std::string& why) -> std::optional<std::string> {
        problem = file.string() + ": " + why;
        return std::nullopt;
    };
    if (std::string why = DataFile::problem(file, maxBytes); !why.empty()) return refuse(why);
    // Non-blocking, so that a pipe swapped in after the check cannot stall the open.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return refuse(std::string("cannot be read: ") + std::strerror(errno));
    struct stat st {};
    std::string why =
        ::fstat(fd, &st) != 0 ? std::string("cannot be read: ") + std::strerror(errno) : judge(st, maxBytes);
    // Read in one call as a rule: room for the whole file and a byte more, so a short read is the
    // end; a file that grew since fstat is read on, up to the bound.
    std::string text;
    std::size_t have = 0;
    while (why.empty()) {
        std::size_t room = std::max<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, have + 16384);
        text.resize(std::min<std::size_t>(room, maxBytes + 1));
        ssize_t n = ::read(fd, text.data() + have, text.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = std::string("cannot be read: ") + std::strerror(errno);
        if (n <= 0) break;
        have += static_cast<std::size_t>(n);
        if (have > maxBytes) why = "is larger than " + sizeText(maxBytes);
        if (have < text.size()) break;
    }
    text.resize(have);
    ::close(fd);
    if (!why.empty()) return refuse(why);
    return text;
}

bool DataFile::saneNumber(double v) {
    // NaN and infinities fail; both limits, -1e6 and 1e6, pass.
    return std::isfinite(v) && std::abs(v) <= kMaxMagnitude;
}

nlohmann::json DataFile::readJson(const std::filesystem::path& file) {
    std::string problem;
    std::optional<std::string> text = read(file, problem);
    if (!text) throw SceneError(problem);
    JsonReader::Problem bad;
    std::optional<nlohmann::json> doc = JsonReader::parse(*text, bad, JsonReader::kMaxDepth);
    if (!doc) throw SceneError(file.string() + ":" + bad.where() + ": not valid JSON: " + bad.what);
    return std::move(*doc);
}

}  // namespace tint
