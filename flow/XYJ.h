#pragma once

#include "platform/core/Component.h"

// The developer's level-number buttons: move the classic frontier by one and store it.
class XYJ : public tint::Component {
  public:
    void Plus();
    void Minus();

  private:
    void storeFrontiers();
};
