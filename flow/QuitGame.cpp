#include "flow/QuitGame.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/StopSignal.h"

TINT_COMPONENT(QuitGame) {
    b.field("button", &QuitGame::button)
        .field("question", &QuitGame::question)
        .op("Ask", &QuitGame::Ask)
        .op("Cancel", &QuitGame::Cancel)
        .op("Confirm", &QuitGame::Confirm);
}

void QuitGame::onFirstFrame() {
    if (question) question->setActive(false);
    if (button && !tint::StopSignal::playerCanQuit()) button->setActive(false);
}

void QuitGame::Ask() {
    if (question && tint::StopSignal::playerCanQuit()) question->setActive(true);
}

void QuitGame::Cancel() {
    if (question) question->setActive(false);
}

// The loop ends after this frame and runs the quit hooks, so progress is saved as on any exit.
void QuitGame::Confirm() {
    tint::StopSignal::request();
}
