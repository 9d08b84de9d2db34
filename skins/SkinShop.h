#pragma once

#include "platform/core/Component.h"

// Marks the shop's skin area; it has no behaviour of its own.
class SkinShop : public tint::Component {};
