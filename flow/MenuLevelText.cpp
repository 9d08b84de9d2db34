#include "flow/MenuLevelText.h"

#include <string>

#include "flow/LevelShow.h"
#include "flow/Levels.h"
#include "platform/core/ComponentRegistry.h"

TINT_COMPONENT(MenuLevelText) {
    b.field("text", &MenuLevelText::text);
}

void MenuLevelText::onFirstFrame() {
    if (!text) return;
    text->text = std::to_string(Levels::level) + "/160";
    if (Levels::level == 161) {
        std::string random = LevelShow::randomCaption();
        if (!random.empty()) text->text = random;
    }
}
