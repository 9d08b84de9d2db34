#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Routine.h"

namespace tint {

class Component;
class GameTime;

// Owns the suspended routines of every component and resumes them when their waits are over.
class Scheduler {
  public:
    explicit Scheduler(const GameTime& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void adopt(Component& owner, Routine routine);
    // Resumes scaled, real and next-frame waits that are over; waits begun this frame wait a frame.
    void resumeDue();
    void resumeEndOfFrame();
    void stopAll(const Component& owner);
    void clear();
    std::size_t count() const { return entries_.size(); }
    void reserve(std::size_t routines) { entries_.reserve(routines); }

  private:
    struct Entry {
        Component* owner;
        Routine::Handle handle;
        RoutineWait::Kind kind;
        double deadline;
        std::uint64_t frame;  // frame in which the current wait began
    };
    bool isDue(const Entry& e, bool endOfFrame) const;
    void schedule(Entry& e);
    void resume(std::size_t index);
    void compact();

    const GameTime& time_;
    std::vector<Entry> entries_;
    Routine::Handle current_{};
    bool resuming_ = false;
};

}  // namespace tint
