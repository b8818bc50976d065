#pragma once
// The texts of the user interface in the player's language. One manager per
// engine (created on first use, never shared between engines or tests): it
// picks the language from the system language, loads that language's text
// resource and answers lookups by key. Labels that show a keyed text
// (LocalizationText) follow a language change through onLanguageChanged().
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Backend.h"
#include "screens/LocalizationFile.h"

namespace koikoi::engine {
class Engine;
class UiSystem;
}  // namespace koikoi::engine

namespace koikoi::screens {

// Reads a text resource by its name ("Japanese", …); nullopt when it is missing.
using TextResourceReader = std::function<std::optional<std::string>(const std::string& name)>;

// Turns a platform locale ("ja", "zh-TW", "zh_CN.UTF-8", "en-US") into the
// platform's language name ("Japanese", "ChineseTraditional", "ChineseSimplified",
// "English"; "Chinese" when no script or region tells which; "French", …;
// "Unknown" for anything else). A name already in that list passes unchanged,
// so "--language Japanese" and "--language ja" mean the same.
std::string systemLanguageName(std::string_view locale);

// The language the game shows for a system language name: "Chinese" becomes
// "ChineseSimplified"; anything but the four supported names becomes "English".
std::string chooseLanguage(std::string_view systemLanguage);

// The CJK face a label needs for a language (Latin for English).
engine::Script scriptFor(std::string_view language);

// Keeps a listener registered while it lives; safe to outlive the manager.
class LanguageSubscription {
public:
    LanguageSubscription() = default;
    ~LanguageSubscription();
    LanguageSubscription(LanguageSubscription&& other) noexcept;
    LanguageSubscription& operator=(LanguageSubscription&& other) noexcept;
    LanguageSubscription(const LanguageSubscription&) = delete;
    LanguageSubscription& operator=(const LanguageSubscription&) = delete;
    void reset();

private:
    friend class LocalizationManager;
    struct Listeners;
    LanguageSubscription(std::weak_ptr<Listeners> listeners, int id)
        : listeners_(std::move(listeners)), id_(id) {}
    std::weak_ptr<Listeners> listeners_;
    int id_ = 0;
};

class LocalizationManager {
public:
    static constexpr std::string_view chinese_t = "ChineseTraditional";
    static constexpr std::string_view chinese_s = "ChineseSimplified";
    static constexpr std::string_view chinese = "Chinese";
    static constexpr std::string_view english = "English";
    static constexpr std::string_view japanese = "Japanese";

    // The engine's service (engine.service<LocalizationManager>()): the
    // platform's system language, the engine's text resources, and the UI's
    // glyph shapes kept in step with the language.
    explicit LocalizationManager(engine::Engine& engine);
    // systemLocale is what the platform reports (a locale code or a language
    // name); reader loads the text resources.
    LocalizationManager(std::string_view systemLocale, TextResourceReader reader);
    ~LocalizationManager();
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // "Japanese", "ChineseSimplified", "ChineseTraditional" or "English".
    const std::string& language() const { return language_; }
    engine::Script script() const { return scriptFor(language_); }

    // The text of a key. A key the language lacks is logged once and shows
    // its English text, or else the key itself, so no label is ever blank.
    std::string GetValue(std::string_view key) const;
    // The text of a key in this language's own file, or nullptr when absent
    // (for callers that must tell).
    const std::string* find(std::string_view key) const;
    std::size_t size() const { return dic_.size(); }

    // Switches to another language (by locale or name, mapped as at start-up),
    // reloads its texts and tells every listener. Same language: nothing happens.
    void setLanguage(std::string_view localeOrName);
    [[nodiscard]] LanguageSubscription onLanguageChanged(std::function<void()> listener);

private:
    void load();

    TextResourceReader reader_;
    engine::UiSystem* ui_ = nullptr;
    std::string language_;
    LocalizationTable dic_;
    LocalizationTable fallback_;  // English, for keys another language lacks
    mutable std::set<std::string, std::less<>> reportedMissing_;
    std::shared_ptr<LanguageSubscription::Listeners> listeners_;
};

}  // namespace koikoi::screens

namespace koikoi::screens {
// Reads text resources as files named by the resource inside a folder (the
// build's asset folder); a missing or unreadable file reads as nullopt.
TextResourceReader textFilesIn(std::string folder);
}  // namespace koikoi::screens
