/*
 * Each frame it rounds the clock's remaining time and rewrites the label only when that number
 * changes; shown starts at -1, which no result equals.
 */
#include "flow/ClockSeconds.h"

#include <cmath>
#include <string>

#include "flow/MissionsPlay.h"
#include "platform/core/ComponentRegistry.h"

TINT_COMPONENT(ClockSeconds) {
    b.field("clock", &ClockSeconds::clock).field("text", &ClockSeconds::text);
}

int ClockSeconds::wholeSeconds(float secondsLeft) {
    // The negated test sends NaN to 0 too; 0.2 gives 1.
    if (!(secondsLeft > 0)) return 0;
    if (secondsLeft > 1e6f) return 1000000;
    return static_cast<int>(std::ceil(secondsLeft));
}

void ClockSeconds::onFrame() {
    if (!clock || !text) return;
    const int seconds = wholeSeconds(clock->secondsLeft());
    if (seconds == shown) return;
    shown = seconds;
    text->text = std::to_string(seconds);
}
