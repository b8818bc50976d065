#pragma once
// How the screens' plates, buttons and panels look: a picture by art name and
// the colour it is tinted with (white keeps the picture's own colours).
#include "engine/Backend.h"

namespace koikoi::screens {

struct Look {
    const char* picture;
    engine::Color color{1, 1, 1, 1};
};

namespace looks {
inline constexpr const char* kWhitePicture = "ui/white";
inline constexpr Look kTitleBackground{"title/background"};
inline constexpr Look kTitleLogo{"title/logo"};
inline constexpr Look kDialog{"ui/panel"};
inline constexpr Look kButtonRed{"ui/button"};
inline constexpr Look kButtonBlue{"ui/buttonAlt"};
inline constexpr Look kIconSetting{"ui/iconSetting"};
inline constexpr Look kIconBack{"ui/iconBack"};
inline constexpr Look kIconDelete{"ui/iconDelete"};
inline constexpr Look kIconMenu{"ui/iconMenu"};
inline constexpr Look kTitleBar{"ui/titleBar"};
inline constexpr Look kBottomBar{"ui/bottomBar"};
inline constexpr Look kContent{"ui/contentFrame"};
inline constexpr Look kSeparator{"ui/split"};
inline constexpr Look kSectionBar{"ui/ruleTitleBar"};
inline constexpr Look kScrollBar{"ui/scrollTrack"};
inline constexpr Look kScrollHandle{"ui/scrollThumb"};
inline constexpr Look kToggleBack{"ui/toggleOff"};  // an unselected choice
inline constexpr Look kToggleOn{"ui/toggleOn"};     // the selected on/off half
inline constexpr Look kChoiceOn{"ui/choiceOn"};  // the chosen one of several choices
inline constexpr Look kSafeTop{"table/safeTop"};
inline constexpr Look kMask{kWhitePicture, {0, 0, 0, 0}};
}  // namespace looks

}  // namespace koikoi::screens
