#pragma once

#include <filesystem>
#include <optional>

namespace tint {

class PrefStore;

// Keeps the preference store's file in browser storage. The store itself writes its file in the
// page's memory, atomically as on the desktop; each time that file changes, the whole of it goes
// into browser storage as one value (web_library.js keeps the previous good copy beside it). A
// refused or full storage is reported once by the browser side; play goes on and saving is retried.
class WebStore {
  public:
    // Puts the newest good copy from browser storage at `file`, before the store opens it.
    explicit WebStore(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    // After every frame: saves the file when the store rewrote it, or retries a refused save.
    void afterFrame(double realSeconds);
    // The page is going away: the store writes what it holds, and it is saved at once.
    void saveNow(PrefStore& prefs);

  private:
    struct Stamp {
        unsigned long long node = 0, size = 0;
        long long seconds = 0, nanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::optional<Stamp> stamp() const;
    void save();

    std::filesystem::path file_;
    std::optional<Stamp> saved_;
    bool retry_ = false;
    double lastTry_ = 0;
};

}  // namespace tint
