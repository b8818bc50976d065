/*
 * Maps the platform's locale to one of four supported languages, loads that language's texts and
 * answers lookups from them. Both start-up and setLanguage go through systemLanguageName,
 * chooseLanguage and load; setLanguage then notifies the listeners. The manager owns the listener
 * registry and subscriptions hold it weakly, so either side may be destroyed first. Lookups try
 * the current language, then English, then show the key.
 */
#include "screens/LocalizationManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"  // UiSystem.h needs it first
#include "engine/ui/UiSystem.h"

namespace koikoi::screens {

// Ids start at 1, so a subscription's id 0 matches no entry. They only grow, and the map is
// ordered, so listeners run in the order they registered.
struct LanguageSubscription::Listeners {
    int nextId = 1;
    std::map<int, std::function<void()>> byId;
};

LanguageSubscription::~LanguageSubscription() { reset(); }

LanguageSubscription::LanguageSubscription(LanguageSubscription&& other) noexcept
    : listeners_(std::move(other.listeners_)), id_(other.id_) {
    // The moved-from object must not unregister the listener its new owner now holds.
    other.id_ = 0;
}

LanguageSubscription& LanguageSubscription::operator=(LanguageSubscription&& other) noexcept {
    if (this != &other) {
        // Drops the listener held so far before taking the other one; without the self-check
        // above, a self-move would unregister its own listener.
        reset();
        listeners_ = std::move(other.listeners_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void LanguageSubscription::reset() {
    // The lock fails once the manager is gone, and then there is nothing left to erase.
    if (auto listeners = listeners_.lock()) listeners->byId.erase(id_);
    listeners_.reset();
    id_ = 0;
}

namespace {

// Language names the platform may report besides the four the game has texts for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kLanguageCodes{{
    {"ja", "Japanese"},   {"en", "English"},    {"fr", "French"},     {"de", "German"},
    {"es", "Spanish"},    {"it", "Italian"},    {"pt", "Portuguese"}, {"ru", "Russian"},
    {"ko", "Korean"},     {"nl", "Dutch"},      {"sv", "Swedish"},    {"pl", "Polish"},
    {"tr", "Turkish"},    {"th", "Thai"},       {"vi", "Vietnamese"}, {"ar", "Arabic"},
}};

constexpr std::array<std::string_view, 4> kSupported{
    LocalizationManager::japanese, LocalizationManager::chinese_s, LocalizationManager::chinese_t,
    LocalizationManager::english};

// The match is case-sensitive. "Japanese" passes as a name, but "japanese" is treated as a locale,
// matches no code and ends up as "Unknown".
bool isKnownName(std::string_view name) {
    if (name == LocalizationManager::chinese) return true;
    if (std::find(kSupported.begin(), kSupported.end(), name) != kSupported.end()) return true;
    return std::any_of(kLanguageCodes.begin(), kLanguageCodes.end(),
                       [&](const auto& entry) { return entry.second == name; });
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes;
    // hence the cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Splits "zh_hant_tw" / "zh-tw" into its subtags.
std::vector<std::string> subtags(const std::string& locale) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : locale) {
        if (c == '-' || c == '_') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part is pushed even when empty, so callers can use front() on any input.
    parts.push_back(part);
    return parts;
}

// Skips the language subtag and lets the first recognised tag decide, so a script placed before a
// region wins: "zh_hans_hk" gives Simplified although "hk" alone gives Traditional.
std::string chineseVariant(const std::vector<std::string>& tags) {
    for (std::size_t i = 1; i < tags.size(); ++i) {
        const std::string& tag = tags[i];
        if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo")
            return std::string(LocalizationManager::chinese_t);
        if (tag == "hans" || tag == "cn" || tag == "sg" || tag == "my")
            return std::string(LocalizationManager::chinese_s);
    }
    return std::string(LocalizationManager::chinese);
}

}  // namespace

// Names are tested before lowercasing, which would spoil their match. "zh_CN.UTF-8" becomes
// "zh_cn", then the tags "zh" and "cn", and so "ChineseSimplified".
std::string systemLanguageName(std::string_view locale) {
    if (isKnownName(locale)) return std::string(locale);
    std::string code = lowerCase(locale);
    code = code.substr(0, code.find_first_of(".@"));  // "ja_JP.UTF-8", "sr_RS@latin"
    const std::vector<std::string> tags = subtags(code);
    if (tags.front() == "zh") return chineseVariant(tags);
    for (const auto& [prefix, name] : kLanguageCodes)
        if (tags.front() == prefix) return std::string(name);
    return "Unknown";
}

std::string chooseLanguage(std::string_view systemLanguage) {
    if (systemLanguage == LocalizationManager::chinese)
        return std::string(LocalizationManager::chinese_s);
    if (std::find(kSupported.begin(), kSupported.end(), systemLanguage) != kSupported.end())
        return std::string(systemLanguage);
    return std::string(LocalizationManager::english);
}

engine::Script scriptFor(std::string_view language) {
    if (language == LocalizationManager::japanese) return engine::Script::Japanese;
    if (language == LocalizationManager::chinese_s || language == LocalizationManager::chinese)
        return engine::Script::SimplifiedChinese;
    if (language == LocalizationManager::chinese_t) return engine::Script::TraditionalChinese;
    return engine::Script::Latin;
}

LocalizationManager::LocalizationManager(std::string_view systemLocale, TextResourceReader reader)
    : reader_(std::move(reader)), listeners_(std::make_shared<LanguageSubscription::Listeners>()) {
    const std::string reported = systemLanguageName(systemLocale);
    language_ = chooseLanguage(reported);
    base::logDebug("language = ", reported);
    load();
}

// The delegated constructor has already loaded the texts while ui_ was null, so the script is set
// here. The reader keeps a reference to the engine's resources and uses it again on every language
// switch, so they must outlive the manager.
LocalizationManager::LocalizationManager(engine::Engine& engine)
    : LocalizationManager(engine.platform().systemLanguage(),
                          [&resources = engine.resources()](const std::string& name) {
                              return resources.text(name);
                          }) {
    ui_ = &engine.ui();
    ui_->setScript(script());
}

LocalizationManager::~LocalizationManager() = default;

// Everything is cleared first, so a missing resource leaves an empty table rather than the
// previous language's texts. An empty reader counts as a missing resource.
void LocalizationManager::load() {
    dic_.clear();
    fallback_.clear();
    reportedMissing_.clear();
    std::optional<std::string> content = reader_ ? reader_(language_) : std::nullopt;
    if (content)
        dic_ = parseLocalizationText(*content, language_);
    else
        base::logError("text resource ", language_, " is missing: texts fall back to English");
    if (language_ == english) return;
    const std::string fallbackName(english);
    // Inside this statement, english is the loaded content and hides the class constant, which is
    // why the name was copied beforehand.
    if (std::optional<std::string> english = reader_ ? reader_(fallbackName) : std::nullopt)
        fallback_ = parseLocalizationText(*english, fallbackName);
}

std::string LocalizationManager::GetValue(std::string_view key) const {
    if (const std::string* text = find(key)) return *text;
    // A blank key is a label's placeholder before its text is chosen.
    if (key.find_first_not_of(' ') == std::string_view::npos) return {};
    const auto english = fallback_.find(key);
    const bool fallsBack = english != fallback_.end();
    // emplace succeeds only for a key not yet reported, which limits the log to one line per key
    // until load() clears the set.
    if (reportedMissing_.emplace(key).second)
        base::logWarning("text ", language_, " has no \"", key, "\"; showing ",
                   fallsBack ? "the English text" : "the key itself");
    return fallsBack ? english->second : std::string(key);
}

// The pointer refers into dic_, so it is valid only until the next load().
const std::string* LocalizationManager::find(std::string_view key) const {
    const auto it = dic_.find(key);
    return it == dic_.end() ? nullptr : &it->second;
}

// Languages are compared after mapping: switching from English to "fr" also gives English and
// returns early. Texts and script are replaced before the listeners run, so their GetValue calls
// see the new language.
void LocalizationManager::setLanguage(std::string_view localeOrName) {
    const std::string reported = systemLanguageName(localeOrName);
    std::string chosen = chooseLanguage(reported);
    if (chosen == language_) return;
    base::logDebug("language = ", reported);
    language_ = std::move(chosen);
    load();
    if (ui_) ui_->setScript(script());
    // Copy the ids first: a listener may unsubscribe itself or another one.
    std::vector<int> ids;
    for (const auto& entry : listeners_->byId) ids.push_back(entry.first);
    for (int id : ids) {
        const auto it = listeners_->byId.find(id);
        if (it != listeners_->byId.end()) {
            // Runs a copy, because a listener that unsubscribes itself erases the stored function
            // during its own call.
            const auto listener = it->second;
            listener();
        }
    }
}

// The caller must keep the returned subscription; its destructor unregisters the listener.
LanguageSubscription LocalizationManager::onLanguageChanged(std::function<void()> listener) {
    const int id = listeners_->nextId++;
    listeners_->byId.emplace(id, std::move(listener));
    return LanguageSubscription(listeners_, id);
}

TextResourceReader textFilesIn(std::string folder) {
    return [folder = std::move(folder)](const std::string& name) -> std::optional<std::string> {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream content;
        content << in.rdbuf();
        // An empty file gets past this check and yields an empty string, not nullopt: inserting
        // nothing marks the output stream as failed, not the file.
        if (in.bad()) return std::nullopt;
        return content.str();
    };
}

}  // namespace koikoi::screens
