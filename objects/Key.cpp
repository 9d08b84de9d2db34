#include "objects/Key.h"

#include <cmath>

#include "monsters/FollowPath.h"
#include "objects/Exit.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"

using tint::GameObject;

TINT_COMPONENT(Key) {
    b.field("t", &Key::t).field("Amp", &Key::Amp).field("freq", &Key::freq).field("anim", &Key::anim);
}

void Key::onCreate() {
    Amp = world().random().range(0.08f, 0.11f);
    freq = static_cast<float>(world().random().range(4, 6));
}

void Key::onFirstFrame() {
    StartPos = transform().position().xy();
    WhiteExit = world().findWithTag("White Exit");
    GreenExit = world().findWithTag("Green Exit");
    RedExit = world().findWithTag("Red Exit");
}

void Key::onFrame() {
    if (used != 0) return;
    t += world().time().deltaTime();
    offset = Amp * std::sin(t * freq);
    transform().setPosition({StartPos.x, StartPos.y + offset, 0});
}

void Key::onTriggerEnter(GameObject& other) {
    if (!other.compareTag("Player") || used != 0) return;
    Exit::keycount -= 1;
    used = 1;
    startRoutine(Destroy());
    tint::World& w = world();
    auto open = [&w](const tint::ObjRef& found, const char* tag) {
        if (!found) return;
        if (GameObject* exitObject = w.findWithTag(tag))
            if (auto* exit = exitObject->getComponent<Exit>()) exit->keyChange();
    };
    open(WhiteExit, "White Exit");
    open(GreenExit, "Green Exit");
    open(RedExit, "Red Exit");
    if (GameObject* monster = w.findWithTag("PinkMonster"))
        if (auto* follower = monster->getComponent<FollowPath>()) follower->LoseKey1();
}

tint::Routine Key::Destroy() {
    if (tint::Animator* look = anim.get()) look->setInteger("can", 1);
    co_await tint::wait(0.5);
    world().remove(gameObject());
}
