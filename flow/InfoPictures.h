#pragma once

#include <vector>

#include "flow/Info.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Shows the picture of the help page on show: the entry of `pages` matching the page of its set.
class InfoPictures : public tint::Component {
  public:
    tint::Ref<Info> info;
    int violet = 0;  // 1: follows the violet set's page
    std::vector<tint::Ref<tint::SceneObject>> pages;

    void onFirstFrame() override { showPage(); }
    void onFrame() override { showPage(); }

  private:
    void showPage();
};
