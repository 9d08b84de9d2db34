#pragma once

#include <type_traits>
#include <utility>

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace tint {
class Looks;
class SceneObject;
class SpriteDisplay;
}  // namespace tint

// What GreenDoor and RedDoor share: the pill switch, the untouched look of a door-touch level, the
// first touch and the win after the last door. The two differ only in the "can" values they set.
class ColourDoor : public tint::Component {
  public:
    tint::SpriteRef sprite1;
    tint::SpriteRef sprite2;
    int DoorColo = 0;
    tint::Ref<tint::SpriteDisplay> spriteRenderer;
    tint::Ref<tint::Looks> tutu;
    tint::Color classic{1, 1, 1, 1};
    tint::Color Seraja{0.6f, 0.6f, 0.6f, 1};
    int crossed = 0;

    void onFirstFrame() override;
    void onMeetStart(tint::SceneObject& other) override;

    // A pill was taken: the door switches to the other colour (or back).
    void Change();

    tint::Routine wait();
    tint::Routine change1();
    tint::Routine change2();
    tint::Routine Touch();

    // "can" values, by switch state: [0] for DoorColo 0, [1] for DoorColo 1.
    struct CanTable {
        int rest, untouchedRest;
        int switchTo[2][2];           // touched: {start, end} for the new DoorColo
        int untouchedSwitchTo[2][2];  // untouched: the same
        int firstTouch[2][2];         // {start, end} for the DoorColo at the touch
    };

  protected:
    explicit ColourDoor(const CanTable& looks) : looks_(looks) {}

  private:
    void setUp();
    void setCan(int value);
    const CanTable& looks_;
};

template <class T>
void describeColourDoor(tint::ComponentBuilder<T>& b) {
    // Fields of the shared base, seen as fields of the door class.
    auto own = [](auto ColourDoor::*member) {
        using Field = std::remove_reference_t<decltype(std::declval<ColourDoor&>().*member)>;
        return static_cast<Field T::*>(member);
    };
    b.field("sprite1", own(&ColourDoor::sprite1))
        .field("sprite2", own(&ColourDoor::sprite2))
        .field("DoorColo", own(&ColourDoor::DoorColo))
        .field("spriteRenderer", own(&ColourDoor::spriteRenderer))
        .field("tutu", own(&ColourDoor::tutu))
        .field("classic", own(&ColourDoor::classic))
        .field("Seraja", own(&ColourDoor::Seraja))
        .field("crossed", own(&ColourDoor::crossed))
        .op("Change", &T::Change);
}
