#pragma once

#include <string>
#include <vector>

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

// The texts of `keys` in their order, in English and in Russian: the lists a dialogue or the help pages
// page through. A key the table lacks gives an empty text.
void textsOfKeys(const std::vector<float>& keys, std::vector<std::string>& english,
                 std::vector<std::string>& russian);
