/*
 * Encodes snapshots of the preferences on a worker thread and replaces the file with each result.
 * Callers and the worker share waiting_, writing_, stopping_ and outcome_ under one mutex. post
 * hands a snapshot over, drain waits for the worker to go idle, and take collects the result.
 */
#include "platform/prefs/PrefWriter.h"

#include <utility>

#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/PrefsCodec.h"

namespace tint {

// thread_ is the last member, so everything run() touches is constructed before the thread starts.
PrefWriter::PrefWriter(std::filesystem::path file) : file_(std::move(file)), thread_([this] { run(); }) {}

PrefWriter::~PrefWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PrefWriter::post(PrefMap snapshot) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waiting_ = std::move(snapshot);
    }
    wake_.notify_all();
}

void PrefWriter::drain() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::optional<PrefWriter::Outcome> PrefWriter::take() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(outcome_, std::nullopt);
}

bool PrefWriter::busy() {
    std::lock_guard<std::mutex> lock(mutex_);
    return waiting_ || writing_ || outcome_;
}

void PrefWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;  // stopping, with nothing left to write
        PrefMap snapshot = std::move(*waiting_);
        waiting_.reset();
        // Set under the same lock that emptied waiting_; otherwise drain could see neither and
        // return before the write.
        writing_ = true;
        // Encoding and disk work run unlocked, so post, take and busy need not wait for them.
        lock.unlock();
        Outcome done;
        std::string text = PrefsCodec::encode(snapshot, &done.skipped);
        std::error_code ignored;  // a missing folder shows up as the write's own error
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ignored);
        done.error = AtomicFile::replace(file_, text);
        lock.lock();
        writing_ = false;
        outcome_ = std::move(done);
        idle_.notify_all();
    }
}

}  // namespace tint
