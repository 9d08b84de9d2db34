#pragma once

// The game's texts in English and Russian by their float key, with the font size some of them set.
struct Translation {
    float key;
    const char* english;
    const char* russian;
    int sizeEnglish;  // 0: the label keeps its size
    int sizeRussian;
};

// The entry of exactly this key, or none.
const Translation* findTranslation(float key);

// The text of `key` in the language in force; empty when the key or the language has none.
const char* textInLanguage(float key);
