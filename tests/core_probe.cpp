/*
 * Implements a component that writes each hook it notes as a line in one list shared by the whole
 * process, and that can spawn a template, remove itself or throw when its fields ask for it. The
 * fields and operations are bound by name at the end, so scene files can set them.
 */
#include "core_probe.h"

#include "platform/core/ComponentRegistry.h"

std::vector<std::string>& HookProbe::log() {
    static std::vector<std::string> entries;
    return entries;
}

void HookProbe::note(const char* hook) {
    log().push_back((label.empty() ? object().name() : label) + ":" + hook);
}

void HookProbe::onFirstFrame() {
    note("first");
    if (spawnOnFirstFrame) world().spawn(spawnOnFirstFrame, {1, 2, 0});
}

void HookProbe::onFrame() {
    if (failOnFrame) throw std::runtime_error("probe failure");
    if (removeSelfOnFrame) {
        world().remove(object());
        // Depends on remove() leaving this object usable until the hook returns, since note()
        // still reads the object's name.
        note("after-remove");  // the rest of the hook still runs
    }
}

tint::Routine HookProbe::countEvery(double seconds, int times, bool realtime) {
    for (int i = 0; i < times; ++i) {
        ++counter;
        if (realtime)
            co_await tint::waitRealtime(seconds);
        else
            co_await tint::wait(seconds);
    }
    // One count past the loop marks the end: with times = 1 the counter reads 1 while waiting and
    // 2 once done.
    ++counter;
}

tint::Routine HookProbe::untilEndOfFrame() {
    co_await tint::endOfFrame();
    note("end-of-frame");
}

TINT_COMPONENT(HookProbe) {
    b.field("label", &HookProbe::label)
        .field("counter", &HookProbe::counter)
        .field("other", &HookProbe::other)
        .field("spawnOnFirstFrame", &HookProbe::spawnOnFirstFrame)
        .field("removeSelfOnFrame", &HookProbe::removeSelfOnFrame)
        .field("failOnFrame", &HookProbe::failOnFrame)
        .op("Bump", &HookProbe::Bump)
        .op("Add", &HookProbe::Add);
}
