#pragma once
// The pictures the screens' layouts are drawn with, by art name.
namespace koikoi::screens::pictures {

inline constexpr const char* kWhite = "ui/white";
inline constexpr const char* kDialog = "ui/dialog";
inline constexpr const char* kButtonRed = "ui/buttonRed";
inline constexpr const char* kButtonDark = "ui/buttonDark";
inline constexpr const char* kToggleBack = "ui/toggleBack";  // an unselected choice
inline constexpr const char* kToggleOn = "ui/toggleOn";      // the selected on/off half
inline constexpr const char* kChoiceOn = "ui/choiceOn";      // the selected three-way choice

}  // namespace koikoi::screens::pictures
