/*
 * Copies the goal's kind and count from the scene's fields into class-wide values on creation,
 * overwriting earlier ones.
 */
#include "flow/Aim.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(Aim, WhatMode);
TINT_CLASS_VARIABLE(Aim, collect);

TINT_COMPONENT(Aim) {
    b.field("WhatModeStart", &Aim::WhatModeStart).field("CollectStart", &Aim::CollectStart);
}

void Aim::onCreate() {
    WhatMode = WhatModeStart;
    collect = CollectStart;
}
