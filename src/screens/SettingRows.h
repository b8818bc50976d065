#pragma once
// The ten rows of the settings screen: the label, the widget and the stored
// key of each. The screen builds its list from this table.
#include <array>
#include <string>

#include "screens/PageLanguage.h"

namespace koikoi::screens {

struct SettingRow {
    enum class Widget { OnOff, Strength, MatchLength };
    Widget widget = Widget::OnOff;
    const char* key = "";
    // The label: a literal when set, else the localized texts of labelKeys
    // joined by "・" (the second key may be empty).
    const char* literal = nullptr;
    std::array<const char*, 2> labelKeys{};
    bool onByDefault = true;  // what a store without the key reads as
};

inline constexpr int kSettingRowCount = 10;

const std::array<SettingRow, kSettingRowCount>& settingRows();

// Choice texts of the match-length row: the term list's round counts
// ("3", "6", "12" in English, "3回戦" … in Japanese, "3局" … in Chinese).
std::array<std::string, 3> matchLengthChoices(const std::string& language);

// The three-way widget's position for a stored value: 0 and 1 as they are,
// anything else the third choice.
int choicePosition(int stored);

}  // namespace koikoi::screens
