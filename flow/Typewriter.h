#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"

namespace tint {
class GameTime;
}

// The typing of the dialogue and the help pages: a text grows by one character a frame, and stands
// still while the game is frozen. A character is a whole UTF-8 sequence, so a Cyrillic letter is never
// drawn half typed.
class Typewriter {
  public:
    // The routine that types `sentence` after what the label already holds. Its first character is
    // typed before the caller's next statement; run it on the owner with startRoutine.
    tint::Routine type(const tint::GameTime& time, tint::Ref<tint::Text> label, std::string sentence);
    // The owner stopped its routines: forget the sentence, keep what was typed.
    void stopped() { typing_ = false; }
    // Writes the rest of the sentence at once; the owner must have stopped the routine.
    void finish();
    bool typing() const { return typing_; }

    // The entry `index` of the language's list (1 English, 2 Russian); another language, or an index
    // the list lacks, gives none.
    static const std::string* pick(int language, const std::vector<std::string>& eng,
                                   const std::vector<std::string>& ru, int index);

  private:
    tint::Ref<tint::Text> label_;
    std::string sentence_;
    std::size_t typed_ = 0;
    bool typing_ = false;
};
