/*
 * Finds the AdsManager on the main camera when the button is switched on; a missing camera or
 * manager counts as no guide.
 */
#include "ads/AdvertGuideButton.h"

#include "ads/AdsManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/view/Camera.h"

TINT_COMPONENT(AdvertGuideButton) {}

void AdvertGuideButton::onSwitchOn() {
    tint::Camera* camera = tint::Camera::main(world());
    AdsManager* manager = camera ? camera->object().find<AdsManager>() : nullptr;
    if (!manager || !manager->hasGuide()) object().setActive(false);
}
