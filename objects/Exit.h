#pragma once

#include <vector>

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace tint {
class Looks;
class SoundPlayer;
class SceneObject;
class SpriteDisplay;
}  // namespace tint

// An exit: turns itself by its rotation in the level and draws one lock per key still needed.
// The win itself is the character's touch on the exit's image object.
class Exit : public tint::Component {
  public:
    static inline int keycount = 0;

    tint::TemplateRef lockTemplate;
    int keyStart = 0;
    tint::Ref<tint::SoundPlayer> win;
    float angle = 0;
    tint::SpriteRef sprite1;
    tint::Ref<tint::SpriteDisplay> spriteRenderrer;
    tint::Ref<tint::Looks> anim;
    std::vector<tint::ObjRef> zamok;
    tint::ObjRef o;
    tint::ObjRef a;
    tint::ObjRef e;
    tint::SpriteRef classic;
    tint::SpriteRef reversed;
    tint::ObjRef clone;

    void onBuilt() override;
    void onCreate() override;
    void onFirstFrame() override;
    void onMeetStart(tint::SceneObject& other) override;

    // A key was taken: the locks go, and the opening look puts back those still closed.
    void keyChange();
    tint::Routine change();

  private:
    struct Layout {
        bool alongY;
        float lockAngle;
    };
    // The layout for the exit's angle; false for an angle that is not a quarter turn.
    bool layoutFor(Layout& out) const;
    void placeLocks(int count, const Layout& layout);
    tint::SceneObject* placeLock(float offset, const Layout& layout);
    void removeLocks();
    void setCan(int value);
};
