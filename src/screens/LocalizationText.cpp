/*
 * Pushes one key's text through the setter at the start step and again on each language change the
 * manager reports.
 */
#include "screens/LocalizationText.h"

#include "engine/ui/Label.h"

namespace koikoi::screens {

LocalizationText::LocalizationText(LocalizationManager& manager, TextSetter setText)
    : manager_(manager), setText_(std::move(setText)) {}

LocalizationText::LocalizationText(LocalizationManager& manager, engine::Label& label)
    : LocalizationText(manager, [&label](const std::string& text) { label.setText(text); }) {}

void LocalizationText::setKey(std::string key) {
    key_ = std::move(key);
    // Before the start step the key is only stored, and start() shows it.
    if (started_) apply();
}

void LocalizationText::start() {
    if (started_) return;
    started_ = true;
    // The listener captures this, so a started object must stay at its address.
    subscription_ = manager_.onLanguageChanged([this] { apply(); });
    apply();
}

void LocalizationText::apply() {
    if (setText_) setText_(manager_.GetValue(key_));
}

}  // namespace koikoi::screens
