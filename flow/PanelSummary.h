#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// What a panel says was achieved, written as it opens: on a win panel the level's time and how far
// the next level skin is (`Kind` 0); on the panel of a mission that is over, the stages cleared (1).
class PanelSummary : public tint::Component {
  public:
    static constexpr float kTimeKey = 1035, kNextSkinKey = 1037, kStagesKey = 1034;

    int kind = 0;
    tint::Ref<tint::Text> text;

    void onBuilt() override;
    void onCreate() override;
    void onSwitchOn() override;

    // "Time 1:05" and, when a level skin is still to be won, "Next skin «Ninja»: 38/40", into `out`
    // (within the room it has, so no heap call when it has enough).
    static void writeWinText(double seconds, std::string& out);
    static void writeStagesText(int cleared, std::string& out);

  private:
    double startedAt_ = 0;
};
