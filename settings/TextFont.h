#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// Gives the object's own label the font of the language in force when it is created.
class TextFont : public tint::Component {
  public:
    static inline int language = 2;

    std::string Eng = "DejaVuSans-Bold";
    // Russian texts run longer; the condensed face keeps them inside the same boxes.
    std::string Ru = "DejaVuSansCondensed-Bold";

    void onCreate() override;

  private:
    tint::Ref<tint::Text> m_Text;
};
