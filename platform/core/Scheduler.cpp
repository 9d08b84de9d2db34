/*
 * Keeps suspended coroutines in one list and resumes each when its wait ends. adopt() takes over a
 * routine's handle and schedule() notes what it waits for; resumeDue() and resumeEndOfFrame() walk
 * the list once per call, and resume() either destroys the coroutine or schedules its next wait.
 * Entries with an empty handle are dead and are erased by compact(), outside any step.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameTime.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace tint {

namespace {
// Absorbs rounding in the clock: with a deadline of 1.0, a time of 0.9999995 already counts as
// due.
constexpr double kSlack = 1e-6;

void reportError(const Component* owner, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::error("routine of " + (owner ? owner->className() : std::string("?")) + " on '" +
                   (owner ? owner->object().name() : std::string("?")) + "' failed: " + e.what());
    } catch (...) {
        Log::error("routine failed with an unknown exception");
    }
}
}  // namespace

Scheduler::~Scheduler() {
    clear();
}

void Scheduler::adopt(Component& owner, Routine routine) {
    if (routine.done()) {
        if (auto error = routine.error()) reportError(&owner, error);
        return;
    }
    // From here the list owns the handle, so each path that drops an entry must destroy it.
    Entry e{&owner, routine.release(), RoutineWait::Kind::None, 0, 0};
    schedule(e);
    entries_.push_back(e);
}

void Scheduler::schedule(Entry& e) {
    const RoutineWait& w = e.handle.promise().wait;
    e.kind = w.kind;
    e.frame = time_.frameCount();
    if (w.kind == RoutineWait::Kind::ScaledSeconds) e.deadline = time_.time() + w.seconds;
    if (w.kind == RoutineWait::Kind::RealSeconds) e.deadline = time_.realTime() + w.seconds;
}

bool Scheduler::isDue(const Entry& e, bool endOfFrame) const {
    if (!e.handle) return false;
    // No frame check here: a wait for the end of the frame can end in the frame that began it.
    if (endOfFrame) return e.kind == RoutineWait::Kind::EndOfFrame;
    // A wait of zero seconds begun in frame 10 is therefore due in frame 11 at the earliest.
    if (e.frame >= time_.frameCount()) return false;
    switch (e.kind) {
        case RoutineWait::Kind::ScaledSeconds:
            return time_.time() + kSlack >= e.deadline;
        case RoutineWait::Kind::RealSeconds:
            return time_.realTime() + kSlack >= e.deadline;
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::None:
            return true;
        case RoutineWait::Kind::EndOfFrame:
            return false;
    }
    return false;
}

void Scheduler::resume(std::size_t index) {
    // Copied because the step may adopt routines, which can reallocate entries_.
    Routine::Handle h = entries_[index].handle;
    resuming_ = true;
    current_ = h;
    h.resume();
    current_ = {};
    resuming_ = false;
    Entry& e = entries_[index];  // the vector may have grown meanwhile
    if (!e.owner) {
        h.destroy();  // stopped from inside its own step
        e.handle = {};
        return;
    }
    if (h.done()) {
        if (h.promise().error) reportError(e.owner, h.promise().error);
        h.destroy();
        e.handle = {};
        return;
    }
    schedule(e);
}

void Scheduler::resumeDue() {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (isDue(entries_[i], false)) resume(i);
    compact();
}

void Scheduler::resumeEndOfFrame() {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (isDue(entries_[i], true)) resume(i);
    compact();
}

void Scheduler::stopAll(const Component& owner) {
    for (auto& e : entries_) {
        if (e.owner != &owner || !e.handle) continue;
        e.owner = nullptr;
        // A routine cannot be destroyed while it runs; resume() finishes the job.
        if (e.handle != current_) {
            e.handle.destroy();
            e.handle = {};
        }
    }
    if (!resuming_) compact();
}

void Scheduler::clear() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
    entries_.clear();
}

void Scheduler::compact() {
    // Erasing would shift the index that resume() still uses after the step returns.
    if (resuming_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace tint
