#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class TextShop : public tint::Component {
  public:
    static inline int WhatText = 0;
    static inline tint::Ref<tint::Text> text;
};
