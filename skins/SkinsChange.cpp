#include "skins/SkinsChange.h"

#include "levels/Character.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/prefs/StateChanges.h"
#include "skins/ShopQuest.h"
#include "skins/SkinShopChoose.h"

TINT_COMPONENT(SkinsChange) {
    b.field("Whatskin", &SkinsChange::Whatskin)
        .field("choosed", &SkinsChange::choosed)
        .field("choose", &SkinsChange::choose)
        .field("locked", &SkinsChange::locked)
        .field("text", &SkinsChange::text)
        .field("blue1", &SkinsChange::blue1)
        .field("gold1", &SkinsChange::gold1)
        .field("gold", &SkinsChange::gold)
        .field("blue", &SkinsChange::blue)
        .field("ad", &SkinsChange::ad)
        .field("wait", &SkinsChange::wait)
        .op("Change", &SkinsChange::Change);
}

namespace {

// The flag of a skin the catalogue knows; none for skin 0 and numbers outside it.
int* questFlag(int skin) {
    const ShopQuest::Row* r = ShopQuest::row(skin);
    return r ? r->flag : nullptr;
}

bool hasExtraObject(int skin) {
    return skin == 6 || skin == 7 || skin == 300 || skin == 301;
}

}  // namespace

void SkinsChange::onFirstFrame() {
    m_Image = find<tint::Image>();
    startRoutine(changer());
    startRoutine(waiter());
}

void SkinsChange::Change() {
    startRoutine(changer());
}

tint::Routine SkinsChange::waiter() {
    co_await tint::wait(0.01);
    startRoutine(changer());
}

tint::Routine SkinsChange::changer() {
    co_await tint::wait(wait);
    const int c = Character::currentSkin();
    const int w = Whatskin;
    if (c == w) {
        showChosen();
        co_return;  // the chosen card stores nothing
    }
    if (w == 0) {
        show(choose, true);
        show(choosed, false);
        paint(false);
    }
    // Tested one after the other with the flag as it is then: an odd value matches neither.
    if (int* flag = questFlag(w); flag && *flag == 1) showAvailable();
    if (int* flag = questFlag(w); flag && *flag == 0) showLocked();
    tint::StateChanges::changed(world(), &Character::currentSkin());
}

// Card 0 has no locked overlay to clear: it is never locked.
void SkinsChange::showChosen() {
    show(choosed, true);
    show(choose, false);
    if (Whatskin != 0) show(locked, false);
    paint(true);
}

void SkinsChange::showAvailable() {
    show(choose, true);
    show(choosed, false);
    show(locked, false);
    paint(false);
}

// The extra object stays as it is once the card is available: its quest hides it.
void SkinsChange::showLocked() {
    show(locked, true);
    show(choosed, false);
    show(choose, false);
    if (hasExtraObject(Whatskin)) show(ad, true);
    paint(false);
}

void SkinsChange::paint(bool chosen) {
    if (m_Image) m_Image->sprite = chosen ? gold : blue;
    if (text) text->color = chosen ? gold1 : blue1;
}

void SkinsChange::show(const tint::ObjRef& object, bool on) {
    if (object) object->setActive(on);
}
