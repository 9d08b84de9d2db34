#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tint {

// A text label (UTF-8; Latin and Cyrillic), drawn in its UiRect.
class Text : public Component {
  public:
    enum class Align { Left, Center, Right };

    std::string text;
    std::string font = "DejaVuSans";  // a font of fonts-dejavu-core: DejaVuSans, DejaVuSans-Bold, ...
    int fontSize = 48;                // reference pixels
    Color color{0.1f, 0.1f, 0.15f, 1};
    Align align = Align::Center;

    void dumpState(nlohmann::json& into) const override;
};

}  // namespace tint
