/*
 * Moves a key up and down on a sine until the player touches it, then lowers the shared
 * Exit::keycount and has the exits redraw their locks. The exits are noted in the first frame, and
 * `used` ends both the motion and further pickups.
 */
#include "objects/Key.h"

#include <cmath>

#include "levels/Tags.h"
#include "monsters/FollowPath.h"
#include "objects/Exit.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/view/Looks.h"

using tint::SceneObject;

TINT_COMPONENT(Key) {
    b.field("t", &Key::t).field("Amp", &Key::Amp).field("freq", &Key::freq).field("anim", &Key::anim);
}

void Key::onCreate() {
    Amp = world().random().range(0.08f, 0.11f);
    freq = static_cast<float>(world().random().range(4, 6));
}

void Key::onFirstFrame() {
    StartPos = transform().position().xy();
    WhiteExit = world().firstTagged(Tag::kWhiteExit);
    GreenExit = world().firstTagged(Tag::kGreenExit);
    RedExit = world().firstTagged(Tag::kRedExit);
}

void Key::onFrame() {
    if (used != 0) return;
    t += world().time().frameSeconds();
    offset = Amp * std::sin(t * freq);
    // Set from StartPos rather than added to, so the key can't drift; with Amp 0.1 it stays within
    // 0.1 of its start.
    transform().setPosition({StartPos.x, StartPos.y + offset, 0});
}

void Key::onMeetStart(SceneObject& other) {
    if (!other.hasTag(Tag::kPlayer) || used != 0) return;
    // Lowered before keyChange(), since Exit::change() picks the locks by this count. It drops
    // once per key, however many exits there are.
    Exit::keycount -= 1;
    used = 1;
    startRoutine(Destroy());
    tint::World& w = world();
    auto open = [&w](const tint::ObjRef& found, const char* tag) {
        if (!found) return;
        if (SceneObject* exitObject = w.firstTagged(tag))
            if (auto* exit = exitObject->find<Exit>()) exit->keyChange();
    };
    open(WhiteExit, Tag::kWhiteExit);
    open(GreenExit, Tag::kGreenExit);
    open(RedExit, Tag::kRedExit);
    if (SceneObject* monster = w.firstTagged(Tag::kPinkMonster))
        if (auto* follower = monster->find<FollowPath>()) follower->LoseKey1();
}

tint::Routine Key::Destroy() {
    if (tint::Looks* look = anim.get()) look->setInteger("can", 1);
    co_await tint::wait(0.5);
    world().remove(object());
}
