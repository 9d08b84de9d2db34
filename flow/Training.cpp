#include "flow/Training.h"

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"

TINT_CLASS_VARIABLE(Training, WhatTime);

TINT_COMPONENT(Training) {}
