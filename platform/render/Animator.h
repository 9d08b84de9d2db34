#pragma once

#include <string>
#include <vector>

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tint {

class SpriteRenderer;

// An animation state machine reduced to what the game needs: integer and float parameters set by
// name, and data-driven looks. A look applies when its parameter takes its value (or falls in its
// float range): a sprite, a tint, a scale, an alpha, a short tween from the current look, and
// optional events that call an operation of a component on the same object after a delay.
class Animator : public Component {
public:
    struct Event {
        float at = 0;           // seconds after the look starts (scaled time)
        std::string component;  // class name on this object ("" = first with that operation)
        std::string operation;
        int argument = 0;
    };
    struct Look {
        std::string parameter;  // "can", "Color", "random", ...
        int value = 0;          // integer parameters
        float min = 0, max = 0; // float parameters: min <= value <= max (used when isFloat)
        bool isFloat = false;
        SpriteRef sprite;       // none: keep the sprite
        bool hasColor = false;
        Color color{1, 1, 1, 1};
        bool hasScale = false;
        Vec2 scale{1, 1};       // multiplies the object's own scale
        float duration = 0;     // tween time to reach colour and scale
        bool hide = false;      // the renderer is switched off
        std::string target;     // child object whose renderer the look changes ("" = this object's)
        std::vector<Event> events;
    };

    std::vector<Look> looks;

    void setInteger(const std::string& name, int value);
    void setFloat(const std::string& name, float value);
    int getInteger(const std::string& name) const;
    float getFloat(const std::string& name) const;

    void dumpState(nlohmann::json& into) const override;
};

}  // namespace tint
