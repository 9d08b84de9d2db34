#pragma once

#include "platform/core/Component.h"

// A wall of books of one colour, removed by a book of that colour.
class StenaBook : public tint::Component {
  public:
    static inline int color = 0;

    int StartColor = 0;

    void onFirstFrame() override;
    void DestroyWhite();
    void DestroyGreen();
    void DestroyRed();

  private:
    void destroyIf(int wallColor);
};
