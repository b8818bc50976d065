#pragma once
// Small helpers that build the screens' node trees: a child with a rectangle,
// a picture, a text, a button with a caption. Positions are canvas units of
// the 1242-wide reference layout, y upward; anchors and pivots are fractions.
#include <string>
#include <string_view>

#include "engine/NodeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/ScreenPictures.h"

namespace koikoi::engine {
class UiSystem;
}

namespace koikoi::screens {

struct Place {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position;        // anchored position
    engine::Vec2 size{100, 100};  // size beyond the anchors' span
};

// Places anchored at one point of the parent.
Place at(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
         engine::Vec2 pivot = {0.5f, 0.5f});
// Stretched over the whole parent, inset by the given edge offsets.
Place stretch(engine::Vec2 offsetMin = {}, engine::Vec2 offsetMax = {});

engine::Node& addRectNode(engine::Node& parent, std::string name, const Place& place);
engine::Image& addPicture(engine::Node& parent, std::string name, const Place& place,
                          const Look& look);
engine::Label& addText(engine::Node& parent, std::string name, const Place& place,
                       std::string_view text, float fontSize, engine::Color color = {},
                       engine::TextAlign align = engine::TextAlign::MiddleCenter);
// A button: a picture (it takes the touches), a caption on it and a group so
// the whole button can fade.
engine::Button& addButton(engine::Node& parent, std::string name, const Place& place,
                          const Look& look, std::string_view caption, float fontSize,
                          engine::Color captionColor = {1, 1, 1, 1});

// The caption label of a button made by addButton (nullptr for another node).
engine::Label* buttonCaption(engine::Button& button);

// Sets a one-line text smaller, step by step, until it is at most `room`
// canvas units wide (a long English caption on a button sized for Japanese).
void shrinkToFit(engine::UiSystem& ui, engine::Label& label, float room);

// Common colours of the screens.
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kBlack{0, 0, 0, 1};
inline constexpr engine::Color kClear{1, 1, 1, 0};
inline constexpr engine::Color kInk{0.13f, 0.09f, 0.07f, 1};   // dark text on light paper
inline constexpr engine::Color kGold{0.93f, 0.80f, 0.48f, 1};  // headings on dark panels

}  // namespace koikoi::screens
