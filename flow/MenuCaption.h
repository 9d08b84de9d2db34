#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// A menu label in the player's language (English or Russian), kept up to date every frame, since
// the start menu's language button switches it on the spot.
class MenuCaption : public tint::Component {
  public:
    std::string english;
    std::string russian;

    void onCreate() override;
    void onFrame() override;

  private:
    tint::Ref<tint::Text> text;
};
