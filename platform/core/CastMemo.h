#pragma once

#include <array>
#include <cstddef>
#include <typeinfo>

namespace tint {

// What dynamic_cast answered for one component class and the types it was asked about: hooks and
// layouts look components up by type many times a frame, and each answer holds for the class's
// life. Room is fixed, so a play frame never allocates; past it the cast is made every time.
class CastMemo {
  public:
    enum class Answer { Unknown, Is, IsNot };

    Answer known(const std::type_info& to) const {
        for (std::size_t i = 0; i < count_; ++i)
            if (entries_[i].to == &to) return entries_[i].is ? Answer::Is : Answer::IsNot;
        return Answer::Unknown;
    }
    void remember(const std::type_info& to, bool is) {
        if (count_ < entries_.size()) entries_[count_++] = {&to, is};
    }

  private:
    struct Entry {
        const std::type_info* to = nullptr;
        bool is = false;
    };
    std::array<Entry, 24> entries_{};
    std::size_t count_ = 0;
};

}  // namespace tint
