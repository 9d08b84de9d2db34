/*
 * Types a sentence into a label bit by bit and picks the sentence for a language. The routine
 * keeps its place in typed_, so finish() can go on from there after the owner has stopped it.
 */
#include "flow/Typewriter.h"

#include <algorithm>

#include "platform/core/GameTime.h"
#include "platform/core/SceneObject.h"

namespace {

// A zero wait would end in the next frame even with the game frozen; this one waits for time to move.
constexpr double kShortestWait = 1e-5;

// The letter "э" takes two bytes, D1 8D: from 0 the second is skipped as a continuation byte and 2
// is returned.
std::size_t nextCharacter(const std::string& s, std::size_t at) {
    ++at;
    while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    return at;
}

}  // namespace

// The time is held by reference and must outlive the routine; label and sentence are copies.
tint::Routine Typewriter::type(const tint::GameTime& time, tint::Ref<tint::Text> label,
                               std::string sentence) {
    label_ = label;
    sentence_ = std::move(sentence);
    typed_ = 0;
    typing_ = true;
    while (typed_ < sentence_.size()) {
        std::size_t end = nextCharacter(sentence_, typed_);
        if (tint::Text* text = label_.get()) text->text.append(sentence_, typed_, end - typed_);
        typed_ = end;
        // Shorter than a frame, so it is over by the next one: at 1/60 s a frame it is 0.005 s.
        co_await tint::wait(std::max(0.3 * time.frameSeconds(), kShortestWait));
    }
    typing_ = false;
}

void Typewriter::finish() {
    if (!typing_) return;
    if (tint::Text* text = label_.get()) text->text.append(sentence_, typed_);
    typed_ = sentence_.size();
    typing_ = false;
}

const std::string* Typewriter::pick(int language, const std::vector<std::string>& eng,
                                    const std::vector<std::string>& ru, int index) {
    const std::vector<std::string>* list = language == 1 ? &eng : language == 2 ? &ru : nullptr;
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    // Points into the caller's list, so it holds only while that list is unchanged.
    return &(*list)[static_cast<std::size_t>(index)];
}
