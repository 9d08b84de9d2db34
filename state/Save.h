#pragma once

#include "platform/core/Component.h"

class Save : public tint::Component {
  public:
};
