#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// The start menu's way out of the game, behind a question; hidden where the program cannot end
// itself (the browser).
class QuitGame : public tint::Component {
  public:
    tint::ObjRef button;    // the quit button
    tint::ObjRef question;  // "Quit the game?"

    void onFirstFrame() override;
    void Ask();
    void Cancel();
    void Confirm();
};
