#pragma once

#include "platform/core/Component.h"

// The notice that this copy of the game will not save, because another running copy holds the
// preference file. Hidden when this copy saves normally.
class SaveNotice : public tint::Component {
  public:
    void onCreate() override;
};
