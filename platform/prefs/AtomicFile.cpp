#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tint {

namespace {

std::string failure(const char* step, const std::filesystem::path& path, int error) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(error);
}

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string writeSynced(const std::filesystem::path& temp, std::string_view content) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return failure("creating", temp, errno);
    std::string error;
    if (!writeAll(fd, content))
        error = failure("writing", temp, errno);
    else if (::fsync(fd) != 0)
        error = failure("syncing", temp, errno);
    if (::close(fd) != 0 && error.empty()) error = failure("closing", temp, errno);
    return error;
}

// The rename is durable only once the folder's entry has reached the disk too.
std::string syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return failure("opening folder", folder, errno);
    std::string error;
    if (::fsync(fd) != 0 && errno != EINVAL) error = failure("syncing folder", folder, errno);
    ::close(fd);
    return error;
}

}  // namespace

std::filesystem::path AtomicFile::temporaryFor(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    return temp;
}

std::string AtomicFile::replace(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path temp = temporaryFor(file);
    if (std::string error = writeSynced(temp, content); !error.empty()) {
        ::unlink(temp.c_str());
        return error;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        std::string error = failure("renaming over", file, errno);
        ::unlink(temp.c_str());
        return error;
    }
    std::filesystem::path folder = file.parent_path();
    return syncFolder(folder.empty() ? "." : folder);
}

}  // namespace tint
