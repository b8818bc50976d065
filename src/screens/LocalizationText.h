#pragma once
// Shows the localized text of one key on a label. The label is reached through
// a small setter so this works with any text widget; at its start step it sets
// the text and from then on follows language changes of the manager.
#include <functional>
#include <string>

#include "screens/LocalizationManager.h"

namespace koikoi::engine {
class Label;
}

namespace koikoi::screens {

class LocalizationText {
public:
    using TextSetter = std::function<void(const std::string& text)>;

    LocalizationText(LocalizationManager& manager, TextSetter setText);
    // Shows the text on a label that outlives this object (its own node's label).
    LocalizationText(LocalizationManager& manager, engine::Label& label);

    // The key; a single space until the layout assigns one (no such key exists,
    // so an unassigned label shows nothing).
    const std::string& key() const { return key_; }
    // Changing the key of a started label shows the new key's text at once.
    void setKey(std::string key);

    // The start step: show the key's text and follow language changes.
    void start();
    bool started() const { return started_; }

private:
    void apply();

    LocalizationManager& manager_;
    TextSetter setText_;
    std::string key_ = " ";
    bool started_ = false;
    LanguageSubscription subscription_;
};

}  // namespace koikoi::screens
