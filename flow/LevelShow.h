#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The level caption of a level scene: this level's number (WhatText 0) or the next one's (1).
class LevelShow : public tint::Component {
  public:
    int WhatText = 0;

    void onCreate() override;

    // The names of the harder series 1, 2, 3 are this key and the two after it.
    static constexpr float kHarderNameKey = 1021;

    // "Level 49" / "Уровень 49"; empty for any other language.
    static std::string levelCaption(int number);
    // "Harder I · 4" / "Сложнее I · 4"; empty for any other language.
    static std::string harderCaption(int series, int number);
    // "Random" / "Случайный"; empty for any other language.
    static std::string randomCaption();

  private:
    static bool numberFromName(const std::filesystem::path& file, int& number);

    tint::Ref<tint::Text> text;
};
