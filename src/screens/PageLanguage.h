#pragma once
// The screens that carry their own long texts (rules, statistics row names)
// pick one of four sets by the language name of the localization.
#include <string>

namespace koikoi::screens {

enum class PageLanguage { English, Japanese, Simplified, Traditional };

// "Japanese" → Japanese; "Chinese" or "ChineseSimplified" → Simplified;
// "ChineseTraditional" → Traditional; any other name → English.
inline PageLanguage pageLanguageFor(const std::string& language) {
    if (language == "Japanese") return PageLanguage::Japanese;
    if (language == "Chinese" || language == "ChineseSimplified") return PageLanguage::Simplified;
    if (language == "ChineseTraditional") return PageLanguage::Traditional;
    return PageLanguage::English;
}

}  // namespace koikoi::screens
