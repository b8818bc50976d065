#pragma once
// How the screens' plates, buttons and panels look: a picture by art name and
// the colour it is tinted with. Plain plates are the white square tinted.
#include "engine/Backend.h"

namespace koikoi::screens {

struct Look {
    const char* picture;
    engine::Color color;
};

namespace looks {
inline constexpr const char* kWhitePicture = "ui/white";
inline constexpr Look kTitleBackground{"table/background", {1, 1, 1, 1}};
inline constexpr Look kDialog{kWhitePicture, {0.10f, 0.09f, 0.12f, 0.96f}};
inline constexpr Look kDialogEdge{kWhitePicture, {0.80f, 0.66f, 0.36f, 1}};
inline constexpr Look kButtonRed{kWhitePicture, {0.71f, 0.16f, 0.13f, 1}};
inline constexpr Look kButtonDark{kWhitePicture, {0.16f, 0.15f, 0.20f, 0.92f}};
inline constexpr Look kToggleBack{kWhitePicture, {0.22f, 0.21f, 0.26f, 1}};
inline constexpr Look kToggleOn{kWhitePicture, {0.71f, 0.16f, 0.13f, 1}};
inline constexpr Look kChoiceOn{kWhitePicture, {0.93f, 0.80f, 0.48f, 1}};
inline constexpr Look kTitleBar{kWhitePicture, {0.55f, 0.11f, 0.10f, 1}};
inline constexpr Look kPaper{kWhitePicture, {0.96f, 0.93f, 0.86f, 1}};
inline constexpr Look kSeparator{kWhitePicture, {0.55f, 0.47f, 0.36f, 0.6f}};
inline constexpr Look kSectionBar{kWhitePicture, {0.16f, 0.24f, 0.36f, 1}};
inline constexpr Look kScrollBar{kWhitePicture, {0.40f, 0.36f, 0.30f, 0.5f}};
inline constexpr Look kScrollHandle{kWhitePicture, {0.55f, 0.11f, 0.10f, 0.9f}};
inline constexpr Look kMask{kWhitePicture, {0, 0, 0, 0}};
}  // namespace looks

}  // namespace koikoi::screens
