#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace tint {

class SpriteDisplay;

// An animation state machine reduced to what the game needs: integer and float parameters set by
// name, and data-driven looks. A look applies when its parameter takes its value (or falls in its
// float range): a sprite, a tint, a scale, an alpha, a short tween from the current look, and
// optional events that call an operation of a component on the same object after a delay.
class Looks : public Component {
  public:
    struct Event {
        float at = 0;           // seconds after the look starts (scaled time)
        std::string component;  // class name on this object ("" = first with that operation)
        std::string operation;
        int argument = 0;
    };
    struct Look {
        std::string parameter;   // "can", "Color", "random", ...
        int value = 0;           // integer parameters
        float min = 0, max = 0;  // float parameters: min <= value <= max (used when isFloat)
        bool isFloat = false;
        SpriteRef sprite;  // none: keep the sprite
        bool hasColor = false;
        Color color{1, 1, 1, 1};
        bool hasScale = false;
        Vec2 scale{1, 1};    // multiplies the object's own scale
        float duration = 0;  // tween time to reach colour and scale
        bool hide = false;   // the renderer is switched off
        bool show = false;   // the renderer is switched on again ("hide": false)
        std::string target;  // child object whose renderer the look changes ("" = this object's)
        std::vector<Event> events;
    };

    std::vector<Look> looks;
    bool onRealClock = false;  // tweens and events run on real time (panels over a frozen game)
    // Set once before the first frame, so a spawned effect plays its look without help.
    std::string startParameter;
    int startValue = 0;

    void setInteger(const std::string& name, int value);
    void setFloat(const std::string& name, float value);
    int getInteger(const std::string& name) const;
    float getFloat(const std::string& name) const;

    void onBuilt() override;
    void onFirstFrame() override;
    void onFrame() override;
    void dumpState(nlohmann::json& into) const override;

  private:
    struct Tween {
        ObjRef object;  // the look's target
        Color fromColor, toColor;
        bool colors;
        Vec3 fromScale, toScale;
        bool scales;
        double elapsed, duration;
    };
    struct PendingEvent {
        const Event* event;  // in `looks`, which does not change once loaded
        double elapsed;
    };
    template <class V>
    struct Parameter {
        V value{};
        bool set = false;  // made ahead, so the first setting in play inserts nothing
    };

    void parameterChanged(const std::string& name, bool isFloat, int intValue, float floatValue);
    void apply(const Look& look);
    SceneObject* targetOf(const Look& look) const;
    void startTween(const Look& look, SceneObject& target);
    void stepTweens(double dt);
    void stepEvents(double dt);
    Vec3 baseScale(SceneObject& target);

    std::map<std::string, Parameter<int>, std::less<>> ints_;
    std::map<std::string, Parameter<float>, std::less<>> floats_;
    std::vector<Tween> tweens_;
    std::vector<PendingEvent> events_;
    std::vector<const Event*> due_;
    std::vector<std::pair<ObjRef, Vec3>> baseScales_;
};

// Scene files spell looks as JSON objects; see docs/ui.md.
void loadField(Looks::Look& out, const nlohmann::json& v, LoadContext& ctx);
void loadField(Looks::Event& out, const nlohmann::json& v, LoadContext& ctx);

}  // namespace tint
