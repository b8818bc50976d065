// Choosing the language from what the platform reports, looking texts up and
// keeping labels current when the language changes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "../support/fake_backend.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"  // UiSystem.h needs it first
#include "engine/ui/UiSystem.h"
#include "screens/LocalizationManager.h"
#include "screens/LocalizationText.h"

namespace koikoi::screens {
namespace {

using engine::Script;

// Small in-memory resources: each language's "Pts" differs so a test sees
// which file was loaded.
TextResourceReader fakeTexts() {
    // Yields a whole file's content by name, or nullopt for a name with no file. The map is
    // static, so it is built once and shared by the readers made here.
    return [](const std::string& name) -> std::optional<std::string> {
        static const std::map<std::string, std::string> files = {
            {"Japanese", "Pts=文\n3Month=3月"},
            {"English", "Pts=pt\n3Month=March"},
            {"ChineseSimplified", "Pts=分\n3Month=三月"},
            {"ChineseTraditional", "Pts=點\n3Month=三月"},
        };
        const auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    };
}

TEST(LocalizationManager, SystemLanguageDecidesTextsAndFace) {
    // systemName is the language as recognised, language the one whose texts are used after the
    // fallback: fr-FR is logged as French but shows English, and plain zh is logged as Chinese but
    // loads ChineseSimplified.
    const struct {
        const char* reported;
        const char* systemName;  // what the log line shows
        const char* language;
        Script script;
    } cases[] = {
        {"ja", "Japanese", "Japanese", Script::Japanese},
        {"ja_JP.UTF-8", "Japanese", "Japanese", Script::Japanese},
        {"en-US", "English", "English", Script::Latin},
        {"zh", "Chinese", "ChineseSimplified", Script::SimplifiedChinese},
        {"zh-CN", "ChineseSimplified", "ChineseSimplified", Script::SimplifiedChinese},
        {"zh_SG", "ChineseSimplified", "ChineseSimplified", Script::SimplifiedChinese},
        {"zh-Hans-HK", "ChineseSimplified", "ChineseSimplified", Script::SimplifiedChinese},
        {"zh-TW", "ChineseTraditional", "ChineseTraditional", Script::TraditionalChinese},
        {"zh_HK", "ChineseTraditional", "ChineseTraditional", Script::TraditionalChinese},
        {"zh-Hant", "ChineseTraditional", "ChineseTraditional", Script::TraditionalChinese},
        {"fr-FR", "French", "English", Script::Latin},
        {"ko", "Korean", "English", Script::Latin},
        {"", "Unknown", "English", Script::Latin},
        {"C", "Unknown", "English", Script::Latin},
        {"x", "Unknown", "English", Script::Latin},
        // Names as a user gives them to --language pass unchanged.
        {"Japanese", "Japanese", "Japanese", Script::Japanese},
        {"Chinese", "Chinese", "ChineseSimplified", Script::SimplifiedChinese},
        {"ChineseTraditional", "ChineseTraditional", "ChineseTraditional",
         Script::TraditionalChinese},
        {"French", "French", "English", Script::Latin},
    };
    for (const auto& c : cases) {
        // Must exist before the manager, whose constructor writes the language line.
        base::LogCapture log;
        LocalizationManager manager(c.reported, fakeTexts());
        EXPECT_EQ(manager.language(), c.language) << c.reported;
        EXPECT_EQ(manager.script(), c.script) << c.reported;
        EXPECT_TRUE(log.contains(std::string("language = ") + c.systemName)) << log.text();
        // Checks the loaded text as well as the reported name, since the name alone would not show
        // that the matching file was read.
        const std::map<std::string, std::string> pts = {{"Japanese", "文"},
                                                         {"English", "pt"},
                                                         {"ChineseSimplified", "分"},
                                                         {"ChineseTraditional", "點"}};
        EXPECT_EQ(manager.GetValue("Pts"), pts.at(c.language)) << c.reported;
    }
}

TEST(LocalizationManager, LookupsAreExact) {
    base::LogCapture log;
    LocalizationManager manager("ja", fakeTexts());
    EXPECT_EQ(manager.GetValue("Pts"), "文");
    EXPECT_EQ(manager.GetValue("3Month"), "3月");
    EXPECT_EQ(manager.find("pts"), nullptr);
    EXPECT_EQ(manager.GetValue("pts"), "pts") << "no key by another letter case";
    EXPECT_EQ(manager.GetValue(" "), "") << "a label's blank placeholder key";
}

// A key the language lacks, or a language file that is missing or empty,
// never leaves a label blank: the English text, or else the key itself, is
// shown, and each missing key is logged once.
TEST(LocalizationManager, MissingTextsFallBackToEnglishThenToTheKey) {
    const std::map<std::string, std::string> english = {{"English", "Pts=pt\nPlay=Play\n"}};
    struct Case {
        const char* what;
        std::optional<std::string> japanese;  // nullopt: no file
        const char* key;
        const char* shown;
    } cases[] = {
        {"key missing in the language", "Pts=文\n", "Play", "Play"},
        {"key missing in both", "Pts=文\n", "NoSuchKey", "NoSuchKey"},
        {"empty file", "", "Pts", "pt"},
        {"no file", std::nullopt, "Pts", "pt"},
        {"present key", "Pts=文\n", "Pts", "文"},
    };
    for (const Case& c : cases) {
        base::LogCapture log;
        LocalizationManager manager("ja",
                                    [&](const std::string& name) -> std::optional<std::string> {
                                        if (name == "Japanese") return c.japanese;
                                        // at() throws for a name other than English, so a manager
                                        // that asks for some further file fails the test.
                                        return english.at(name);
                                    });
        // Repeats the lookup so that a message written at each miss would give a count of 3 and
        // not 1.
        for (int lookup = 0; lookup < 3; ++lookup)
            EXPECT_EQ(manager.GetValue(c.key), c.shown) << c.what;
        const std::string needle = std::string("no \"") + c.key + "\"";
        std::size_t count = 0;
        // Counts the messages by their quoted key; ++at steps past the start of one match so that
        // the next search finds the following one.
        for (std::size_t at = 0; (at = log.text().find(needle, at)) != std::string::npos; ++at)
            ++count;
        // Only the "present key" case shows 文 and must log nothing. Text borrowed from English
        // still counts as missing in Japanese, so those cases expect 1, as does the key that
        // neither file holds.
        EXPECT_EQ(count, std::string(c.shown) == "文" ? 0u : 1u) << c.what << ": " << log.text();
    }
    base::LogCapture log;
    // With English itself absent there is no language left to fall back to, so the key is shown
    // and the log names the lost file.
    LocalizationManager english_only("en", [](const std::string&) { return std::nullopt; });
    EXPECT_EQ(english_only.GetValue("Pts"), "Pts");
    EXPECT_TRUE(log.contains("English is missing")) << log.text();
}

TEST(LocalizationText, ShowsItsKeyAndFollowsLanguageChanges) {
    LocalizationManager manager("en", fakeTexts());
    std::string shown = "untouched";
    int updates = 0;
    LocalizationText text(manager, [&](const std::string& t) {
        shown = t;
        ++updates;
    });
    EXPECT_EQ(text.key(), " ");
    // Before start, setKey only stores the key; start is what first calls the setter.
    text.setKey("Pts");
    EXPECT_EQ(shown, "untouched") << "nothing is shown before the start step";

    text.start();
    EXPECT_EQ(shown, "pt");
    manager.setLanguage("zh-TW");
    EXPECT_EQ(manager.language(), "ChineseTraditional");
    EXPECT_EQ(shown, "點");
    manager.setLanguage("ChineseTraditional");  // same language: no reload, no update
    // Two updates so far: start and the change to zh-TW. The setKey before start and the repeated
    // language add none.
    EXPECT_EQ(updates, 2);

    text.setKey("3Month");
    EXPECT_EQ(shown, "三月");
    text.setKey("NoSuchKey");
    EXPECT_EQ(shown, "NoSuchKey");
    // Chinese resolves to ChineseSimplified, so the file does change, yet an unknown key still
    // shows as itself; the next setKey proves the new file is in use, with 分 in place of 點.
    manager.setLanguage("Chinese");
    EXPECT_EQ(shown, "NoSuchKey");
    text.setKey("Pts");
    EXPECT_EQ(shown, "分");
}

TEST(LocalizationText, DestroyedLabelsAndManagersDoNotDangle) {
    auto manager = std::make_unique<LocalizationManager>("ja", fakeTexts());
    std::string first, second;
    // Held by pointer so that it can be destroyed while the manager lives on; late stays to show
    // that the other listener still hears the change.
    auto early = std::make_unique<LocalizationText>(*manager, [&](const std::string& t) { first = t; });
    LocalizationText late(*manager, [&](const std::string& t) { second = t; });
    early->setKey("Pts");
    late.setKey("Pts");
    early->start();
    late.start();
    early.reset();  // a label removed from the screen stops listening
    manager->setLanguage("en");
    EXPECT_EQ(first, "文");
    EXPECT_EQ(second, "pt");

    // A subscription may outlive its manager (engine teardown order).
    LanguageSubscription orphan = manager->onLanguageChanged([] {});
    // late is still subscribed here and is destroyed at the end of the test, after its manager, as
    // orphan is by hand on the next line. Neither may reach into the manager once it is gone.
    manager.reset();
    orphan.reset();
}

TEST(LocalizationText, ListenerMayUnsubscribeAnotherDuringNotification) {
    LocalizationManager manager("ja", fakeTexts());
    int calls = 0;
    // Declared ahead of first, whose callback captures it by reference, and filled only after
    // first has subscribed.
    LanguageSubscription second;
    LanguageSubscription first = manager.onLanguageChanged([&] {
        ++calls;
        second.reset();
    });
    second = manager.onLanguageChanged([&] { ++calls; });
    manager.setLanguage("en");
    // first runs, counts 1 and drops second before its turn. A count of 2 would mean that second
    // was still called, either from a stale list or by running ahead of first.
    EXPECT_EQ(calls, 1);
}

// As the engine's service: the platform's language, the engine's resources
// (the shipped files) and the UI's glyph shapes move together.
TEST(LocalizationService, OnePerEngineFollowingThePlatformLanguage) {
    // Each engine gets its own backend, with the language set before the engine is built; the
    // backend is declared first so that it outlives the engine it is given to.
    test::FakeBackend traditional;
    traditional.platform.language = "zh-TW";
    engine::Engine first{traditional.renderer, traditional.audio, traditional.platform};
    test::FakeBackend english;
    english.platform.language = "en-GB";
    engine::Engine second{english.renderer, english.audio, english.platform};

    LocalizationManager& a = first.service<LocalizationManager>();
    EXPECT_EQ(&a, &first.service<LocalizationManager>());
    EXPECT_EQ(a.language(), "ChineseTraditional");
    EXPECT_EQ(a.GetValue("zhuludie"), "豬鹿蝶");
    EXPECT_EQ(first.ui().script(), Script::TraditionalChinese);

    LocalizationManager& b = second.service<LocalizationManager>();
    EXPECT_EQ(b.language(), "English");
    EXPECT_EQ(second.ui().script(), Script::Latin);

    engine::Node& node = first.uiRoot().createChild("caption");
    engine::Label& label = node.addLabel();
    LocalizationText text(a, label);
    text.setKey("Total");
    text.start();
    EXPECT_EQ(label.text(), "合計");
    a.setLanguage("ja");
    EXPECT_EQ(label.text(), "合計");  // the same word in Japanese
    // With the label's text unchanged, the script is what shows that the switch to Japanese took
    // effect.
    EXPECT_EQ(first.ui().script(), Script::Japanese);
    a.setLanguage("zh-CN");
    EXPECT_EQ(label.text(), "合计");
    EXPECT_EQ(first.ui().script(), Script::SimplifiedChinese);
    // Both changes were made on a alone; b keeps its English texts, so the two engines do not
    // share a current language.
    EXPECT_EQ(b.GetValue("Total"), "Total");
}

}  // namespace
}  // namespace koikoi::screens
