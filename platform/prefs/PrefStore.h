#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/prefs/FileLock.h"
#include "platform/prefs/PrefValue.h"

namespace tint {

class PrefWriter;

// The player's preferences: int and float values by key, kept in memory and saved to one JSON file.
// Sets only mark the store dirty; tick() writes at most about once a second, flush() writes now.
// Nothing here throws into the game: problems are reported through the logger and play goes on.
class PrefStore {
  public:
    using Logger = std::function<void(const std::string&)>;

    // Loads the file (a missing one is an empty store) and takes the lock beside it. Without the
    // lock (another copy running) the store still reads but never saves. Logger defaults to stderr.
    static std::unique_ptr<PrefStore> open(const std::filesystem::path& file, Logger logger = {});
    // Never touches the disk.
    static std::unique_ptr<PrefStore> inMemory();
    // $XDG_DATA_HOME/tintmaze/prefs.json, else ~/.local/share/tintmaze/prefs.json.
    static std::filesystem::path defaultPath();

    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    bool hasKey(const std::string& key) const;
    // An int key reads as a float, and a float key holding a whole number as that int. Any other
    // float where an int is asked for answers the default, with one warning and a copy of the file.
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.f) const;
    // Setting a key of the other kind replaces its kind.
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void remove(const std::string& key);
    std::vector<PrefEntry> entries() const;  // sorted by key

    // Called every frame with a monotonic real clock in seconds.
    void tick(double realSeconds);
    bool hasUnsavedChanges() const;  // also while a background write is under way
    // Writes now, on the calling thread, after any background write has finished: what is set
    // before a flush is on the disk when it returns.
    void flush();
    // From now on tick() hands a copy of the values to a writer thread instead of writing in the
    // frame (the window game: a big store would stall it); flush() stays synchronous.
    void writeInBackground();

    bool canSave() const { return canSave_; }
    // Another running copy holds the file: this one plays without saving (the window says so too).
    bool anotherCopyRunning() const { return anotherCopy_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    PrefStore(std::filesystem::path path, Logger logger);

    void set(const std::string& key, PrefValue value);
    void insertNew(const std::string& key, PrefValue value);
    PrefMap::iterator findForWrite(const std::string& key);
    void forgetRecentWrites();
    void keepRoomForNewKeys();
    void takeLock();
    void load();
    void loadText(const std::string& text);
    std::string adoptPath();
    void reportMismatch(const std::string& key, const std::string& problem) const;
    void setAside(const std::string& problem);
    void keepCopy(const std::string& text, const std::string& problems);
    std::filesystem::path asideName() const;
    void write();
    void noteWrite(const std::string& error);
    void takeBackgroundOutcome();
    void reportSkipped(const std::vector<std::string>& skipped);

    std::filesystem::path path_;
    Logger log_;
    PrefMap values_;
    static constexpr std::size_t kSpareNodes = 64, kSpareKeyChars = 40;
    std::vector<PrefMap::node_type> spareNodes_;
    std::array<PrefMap::iterator, 4> recentWrites_{};
    std::size_t nextRecent_ = 0;
    FileLock lock_;
    bool canSave_ = false;
    bool anotherCopy_ = false;
    bool dirty_ = false;
    std::optional<double> lastTick_;
    std::optional<double> lastFlush_;
    std::string lastWriteError_;  // so a failure that repeats is logged once
    std::string lastSkipped_;
    std::string loadedText_;                    // the file as read, for the copy kept on a mismatch
    mutable std::set<std::string> mismatched_;  // keys already reported
    std::unique_ptr<PrefWriter> writer_;         // last: it finishes its writes before the rest goes
};

}  // namespace tint
