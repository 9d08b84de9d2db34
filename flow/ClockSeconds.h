#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class MissionsPlay;

// The missions clock in whole seconds beside its bar: the seconds still to go, rounded up, so it shows
// 75 at the start and 0 only once the time is up.
class ClockSeconds : public tint::Component {
  public:
    tint::Ref<MissionsPlay> clock;
    tint::Ref<tint::Text> text;

    void onFrame() override;

    static int wholeSeconds(float secondsLeft);

  private:
    int shown = -1;
};
