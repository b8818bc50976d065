// The table's status labels as the player reads them: the round in each
// language, the match length and the computer's strength.
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "play/TableFixture.h"
#include "play/match_fixture.h"
#include "storage/Keys.h"

namespace koikoi::test {
namespace {

TEST(TableLabels, RoundLabelInEachLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"Japanese", "第2回戦／全3回戦"},
        {"ChineseSimplified", "第2局／共3局"},
        {"ChineseTraditional", "第2局／共3局"},
        {"English", "Round 2 of 3"},
    };
    for (const auto& [language, label] : cases) {
        TableFixture f(1, 1242, 2208, language);
        EXPECT_EQ(f.scene->roundLabel(2), label) << language;
        // A round shows its own number on the label.
        f.startRoundDealtBy(0);
        EXPECT_EQ(f.scene->view().textSelfWin().text(), f.scene->roundLabel(1)) << language;
    }
}

// A table whose preferences are set before it is built.
struct PresetTable : TableFixture {
    explicit PresetTable(std::vector<std::pair<const char*, const char*>> values) {
        for (const auto& [key, value] : values) prefs.setText(key, value);
        scene.reset();
        scene = std::make_unique<play::MainScene>(engine, prefs, random, servicesFor());
        frame();
    }
    play::TableServices servicesFor() {
        play::TableServices s;
        s.text = [this](const std::string& key) { return texts.GetValue(key); };
        s.language = [this] { return texts.language(); };
        return s;
    }
};

TEST(TableLabels, MatchLengthAndStrength) {
    struct Case {
        const char* selectMonth;
        const char* level;
        const char* lengthLabel;
        const char* strengthLabel;
    };
    const Case cases[] = {
        {"0", "0", "3 rounds", "Easy"},
        {"1", "1", "6 rounds", "Normal"},
        {"2", "2", "12 rounds", "Hard"},
        {"2", "3", "12 rounds", "Master"},
        // Unknown values: the match length as the number it is; a strength
        // outside the four choices is played, and named, as Hard.
        {"5", "7", "5 rounds", "Hard"},
        {"1", "-1", "6 rounds", "Hard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selectMonth);
        PresetTable t({{storage::kSelectMonth, c.selectMonth}, {storage::kComputerLevel, c.level}});
        EXPECT_EQ(t.scene->view().textMonth().text(), c.lengthLabel);
        EXPECT_EQ(t.scene->view().textOtherName().text(), c.strengthLabel);
    }
}

}  // namespace
}  // namespace koikoi::test

namespace koikoi::test {
namespace {

TEST(TableLabels, TheBatteryShowsOnlyWhereThereIsOne) {
    for (const std::optional<float> reading : {std::optional<float>{}, std::optional<float>{0.73f}}) {
        GameFixture f(1);
        f.backend.platform.battery = reading;
        f.game->input().layout();  // the start step's reading
        engine::Node* label = f.engine.find("textBattery");
        engine::Node* symbol = f.engine.find("battery");
        ASSERT_TRUE(label && symbol);
        EXPECT_EQ(label->active(), reading.has_value());
        EXPECT_EQ(symbol->active(), reading.has_value());
        if (reading) {
            EXPECT_EQ(label->label()->text(), "73%");
        }
    }
}

}  // namespace
}  // namespace koikoi::test
