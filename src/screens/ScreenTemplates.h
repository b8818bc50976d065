#pragma once
// The layout templates of the screens ("Prefabs/…"), registered with the
// engine's resources: the three list screens' canvases and the labels,
// separators, card pictures and choice widgets their pages are built from.
namespace koikoi::engine {
class Engine;
}

namespace koikoi::screens {

class LocalizationManager;

void registerScreenTemplates(engine::Engine& engine, LocalizationManager& text);

// Widths of the settings rows' labels beside their widgets.
inline constexpr float kSettingLabelLeft = -541;
inline constexpr float kSettingLabelBesideToggle = 760;
inline constexpr float kSettingLabelBesideChoice = 510;

}  // namespace koikoi::screens
