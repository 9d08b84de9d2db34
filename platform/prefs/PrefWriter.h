#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/prefs/PrefValue.h"

namespace tint {

// Writes snapshots of the store to its file on a thread of its own, so that encoding and fsyncing
// a big store never stalls a frame. One write at a time; a newer snapshot replaces one still waiting.
// The store collects each outcome on its own thread, where it logs and retries as for its own writes.
class PrefWriter {
  public:
    struct Outcome {
        std::string error;                 // empty: written
        std::vector<std::string> skipped;  // keys the file cannot hold
    };

    explicit PrefWriter(std::filesystem::path file);
    ~PrefWriter();  // finishes what was handed over
    PrefWriter(const PrefWriter&) = delete;
    PrefWriter& operator=(const PrefWriter&) = delete;

    void post(PrefMap snapshot);
    // Waits until nothing is waiting or being written.
    void drain();
    // The outcome of the last write finished since the previous call, if any.
    std::optional<Outcome> take();
    bool busy();  // a snapshot waits, is being written, or has an outcome not yet taken

  private:
    void run();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<PrefMap> waiting_;
    bool writing_ = false, stopping_ = false;
    std::optional<Outcome> outcome_;
    std::thread thread_;
};

}  // namespace tint
