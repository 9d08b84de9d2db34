#pragma once

#include <filesystem>
#include <string>

namespace tint {

// An exclusive advisory lock (flock) held on a file for as long as this object lives.
// The kernel drops it when the process dies, so a crash never leaves a stale lock.
class FileLock {
  public:
    enum class Outcome { Taken, Busy, Failed };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Never waits: Busy means another process holds it. On Failed, `reason` says why.
    Outcome tryTake(const std::filesystem::path& lockFile, std::string& reason);
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace tint
