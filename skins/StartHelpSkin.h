#pragma once

#include <vector>

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"

// Gives its image the picture of the current skin; `skins` is indexed by the skin number itself.
class StartHelpSkin : public tint::Component {
  public:
    std::vector<tint::SpriteRef> skins;

    void onFirstFrame() override;
};
