#pragma once

// The store keys of the window's place and full-screen choice, kept across runs as settings.
struct WindowMemory {
    static constexpr const char* kFullscreen = "fullscreen";
    static constexpr const char* kX = "windowX";
    static constexpr const char* kY = "windowY";
    static constexpr const char* kWidth = "windowWidth";
    static constexpr const char* kHeight = "windowHeight";
    // The smallest window the game allows, and a bound no display reaches.
    static constexpr int kMinWidth = 320;
    static constexpr int kMinHeight = 180;
    static constexpr int kMaxSide = 16384;
};
