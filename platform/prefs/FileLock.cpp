/*
 * Takes an exclusive flock on a regular file without waiting and keeps the descriptor in fd_,
 * since closing it is what gives the lock up.
 */
#include "platform/prefs/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tint {

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);
}

FileLock::Outcome FileLock::tryTake(const std::filesystem::path& lockFile, std::string& reason) {
    // Asking again while the lock is held succeeds at once, without looking at lockFile.
    if (fd_ >= 0) return Outcome::Taken;
    // Never through a link, never a device or a pipe: the lock file is ours alone.
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        reason = "opening " + lockFile.string() + ": " + std::strerror(errno);
        return Outcome::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        reason = lockFile.string() + " is not a regular file";
        return Outcome::Failed;
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // close may change errno, so the value from flock is saved first; it decides between Busy
        // and Failed.
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::Busy;
        reason = "locking " + lockFile.string() + ": " + std::strerror(error);
        return Outcome::Failed;
    }
    fd_ = fd;
    return Outcome::Taken;
}

}  // namespace tint
