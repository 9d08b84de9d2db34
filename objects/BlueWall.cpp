/*
 * Switches a wall's collider off while the player has a clone and on again when it has none,
 * either through the Change op or on contact with the player.
 */
#include "objects/BlueWall.h"

#include "levels/Character.h"
#include "levels/Tags.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxShape.h"

TINT_COMPONENT(BlueWall) {
    b.field("boxCollider", &BlueWall::boxCollider)
        .field("check", &BlueWall::check)
        .op("Change", &BlueWall::Change);
}

void BlueWall::Change() {
    if (!boxCollider) return;
    // A hasClone() value other than 0 or 1 leaves the collider as it was.
    if (Character::hasClone() == 1) boxCollider->setEnabled(false);
    if (Character::hasClone() == 0) boxCollider->setEnabled(true);
}

void BlueWall::onMeeting(tint::SceneObject& other) {
    if (check == 1 && other.hasTag(Tag::kPlayer)) Change();
}
