#include "skins/TextShop.h"

#include <nlohmann/json.hpp>

#include "platform/core/ClassVariables.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"

TINT_CLASS_VARIABLE(TextShop, WhatText);

// A label reference: the dump shows the name of the object that carries it.
[[maybe_unused]] static const bool textShopTextRegistered = tint::ClassVariables::instance().add({
    "TextShop.text",
    [] {
        tint::Text* label = TextShop::text.get();
        return label ? nlohmann::json(label->object().name()) : nlohmann::json(nullptr);
    },
    [] { TextShop::text = nullptr; },
});

TINT_COMPONENT(TextShop) {}
