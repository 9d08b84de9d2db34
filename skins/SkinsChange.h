#pragma once

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PrefWriter;
namespace tint {
class PrefStore;
}

// A skin card of the shop (tag "Tablichka"): locked, available or chosen. Its refresh redraws the
// look after a short wait and writes the whole skin state to the store.
class SkinsChange : public tint::Component {
  public:
    int Whatskin = 0;
    tint::ObjRef choosed;
    tint::ObjRef choose;
    tint::ObjRef locked;
    tint::Ref<tint::Text> text;
    tint::Color blue1{1, 1, 1, 1};
    tint::Color gold1{1, 1, 1, 1};
    tint::SpriteRef gold;
    tint::SpriteRef blue;
    tint::ObjRef ad;
    float wait = 0;

    void onFirstFrame() override;
    void Change();
    tint::Routine changer();
    tint::Routine waiter();


  private:
    void showChosen();
    void showAvailable();
    void showLocked();
    void paint(bool chosen);
    static void show(const tint::ObjRef& object, bool on);

    tint::Ref<tint::Image> m_Image;
};
