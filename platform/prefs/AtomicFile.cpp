#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tint {

namespace {

std::string failure(const char* step, const std::filesystem::path& path, int error) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(error);
}

// A write may take fewer bytes than asked: with 10 left and 4 taken, the loop goes on with the
// last 6.
bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the caller's message.
            if (n == 0) errno = EIO;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// 0 when nothing is there, 1 for a regular file, -1 for anything else (a folder, a link, a device).
int whatIsAt(const std::filesystem::path& path, int& error) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        error = errno;
        return errno == ENOENT ? 0 : -1;
    }
    error = S_ISDIR(st.st_mode) ? EISDIR : EEXIST;
    return S_ISREG(st.st_mode) ? 1 : -1;
}

// Takes a name that is in the way of the temporary out of the way without following it: unlink
// removes a link, a pipe or a stray file by name, never what a link points at, and rmdir takes only
// an empty folder.
void clearName(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return;
    if (S_ISDIR(st.st_mode))
        ::rmdir(path.c_str());
    else
        ::unlink(path.c_str());
}

// Made afresh with O_EXCL | O_NOFOLLOW, so never through a link or into something already there.
// When the usual name cannot be cleared (a folder with files in it) the write goes around it
// through a name of its own.
int createTemporary(std::filesystem::path& temp) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temp.c_str(), kFlags, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
    clearName(temp);
    fd = ::open(temp.c_str(), kFlags, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
    std::string unique = temp.string() + "-XXXXXX";
    fd = ::mkostemp(unique.data(), O_CLOEXEC);
    if (fd >= 0) temp = unique;
    return fd;
}

std::string writeSynced(std::filesystem::path& temp, std::string_view content) {
    int fd = createTemporary(temp);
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
    // EINVAL means the file system cannot sync a folder, which is not counted as a failure.
    if (::fsync(fd) != 0 && errno != EINVAL) error = failure("syncing folder", folder, errno);
    ::close(fd);
    return error;
}

}  // namespace

void AtomicFile::removeStale(const std::filesystem::path& temp) {
    clearName(temp);
}

std::filesystem::path AtomicFile::temporaryFor(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    return temp;
}

std::string AtomicFile::replace(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::path temp = temporaryFor(file);
    int kind = 0;
    if (whatIsAt(file, kind) < 0)
        return file.string() + " is not a regular file; it is left untouched (" + std::strerror(kind) + ")";
    if (std::string error = writeSynced(temp, content); !error.empty()) {
        removeStale(temp);
        return error;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        std::string error = failure("renaming over", file, errno);
        removeStale(temp);
        return error;
    }
    std::filesystem::path folder = file.parent_path();
    return syncFolder(folder.empty() ? "." : folder);
}

}  // namespace tint
