// Every caption stays inside what carries it, measured with the real fonts,
// in the four languages and on a phone, a tall phone, a tablet and a
// landscape window: the title's buttons and dialogs, the table's leave and
// koi-koi dialogs, and the settings' choice pills. A question breaks between
// its sentences when it needs two lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "rules/Autoplay.h"
#include "rules/ComputerLevel.h"
#include "screens/KoiKoiPanel.h"
#include "screens/SavedMatchOffer.h"
#include "screens/SettingScene.h"
#include "screens/LocalizationManager.h"
#include "screens/table_app_fixture.h"
#include "screens/TogglePanel.h"
#include "screens/UiBuild.h"
#include "support/real_fonts.h"

namespace koikoi::screens::test {
namespace {

using koikoi::test::realFonts;

// The width the text takes on one line, in canvas units.
float oneLineWidth(engine::UiSystem& ui, engine::Label& label) {
    const engine::TextFit fit = label.fit;
    label.fit = engine::TextFit::Both;
    const float width = ui.preferredSize(label).x;
    label.fit = fit;
    return width;
}

void expectFits(engine::UiSystem& ui, engine::Label& caption, const engine::Node& carrier,
                const std::string& what) {
    EXPECT_LE(oneLineWidth(ui, caption), carrier.rect()->sizeDelta.x * 0.9f)
        << what << " \"" << caption.text() << "\" is wider than its button";
}

void expectDialogFits(engine::UiSystem& ui, ModalPanel& dialog, const std::string& what) {
    for (engine::Button* button : {dialog.parts().yesButton, dialog.parts().noButton})
        expectFits(ui, *buttonCaption(*button), button->node(), what);
    engine::Label& question = *dialog.parts().question;
    const engine::Vec2 text = ui.preferredSize(question);
    EXPECT_LE(text.y, question.node().rect()->sizeDelta.y) << what << ": " << question.text();
    // Two sentences on two lines break between them.
    const std::string& q = question.text();
    if (q.find("? ") == std::string::npos && q.find('\n') == std::string::npos) return;
    if (oneLineWidth(ui, question) > question.node().rect()->sizeDelta.x) {
        EXPECT_NE(q.find("?\n"), std::string::npos) << what << ": " << q;
    }
}

// A twelve-round match against Master played to its last round, as saved.
struct LastRoundOffer : SavedMatchOffer {
    LastRoundOffer() {
        match.newMatch({.rounds = 12}, rules::kMasterLevel);
        for (int i = 0; i < 20000 && match.round() < 12; ++i) rules::decide(match, {1, 1});
    }
    bool hasSavedMatch() const override { return true; }
    void dropSavedMatch() override {}
    void continueSavedMatch() override {}
    const rules::Match* savedMatch() const override { return &match; }
    rules::Match match{7};
};

TEST(CaptionFit, EveryCaptionStaysInsideItsButtonInEveryLanguageAndShape) {
    base::LogCapture quiet;
    const std::unique_ptr<engine::SdlRenderer> fonts = realFonts();
    ASSERT_TRUE(fonts);
    for (const char* language : {"en", "ja", "zh-CN", "zh-TW"}) {
        for (const auto& [width, height] :
             {std::pair{720, 1600}, std::pair{1080, 1920}, std::pair{1536, 2048}, std::pair{1600, 1000}}) {
            const std::string shape =
                std::string(language) + " " + std::to_string(width) + "x" + std::to_string(height);
            SCOPED_TRACE(shape);
            TableApp app(width, height, language, fonts.get());
            engine::UiSystem& ui = app.engine.ui();
            StartScene& title = app.camera.startScene();
            for (engine::Button* b : {title.startBtn, title.recordBtn, title.ruleBtn})
                expectFits(ui, *buttonCaption(*b), b->node(), "title");
            expectDialogFits(ui, *title.quitPanel, "quit");
            expectDialogFits(ui, *title.dropPanel, "drop");

            app.tap(title.settingBtn->node());
            app.seconds(1.2);
            SettingScene* settings = app.camera.settingScene();
            ASSERT_NE(settings, nullptr);
            for (int row : {3, 4}) {
                CheckBox* box = settings->checkBoxAt(row);
                ASSERT_NE(box, nullptr);
                for (int i = 0; i < box->choices(); ++i) {
                    engine::Label& label = box->label(i);
                    expectFits(ui, label, *label.node().parent(), "choice");
                }
            }
            app.camera.openDirectly(ScreenHost::kStartScene);
            app.seconds(1.2);

            // Continue naming a long match late in its course, on its two lines.
            LastRoundOffer offer;
            app.camera.setSavedMatchOffer(&offer);
            app.camera.openDirectly(ScreenHost::kStartScene);
            app.seconds(1.2);
            engine::Label& resume = *buttonCaption(*title.resumeBtn);
            ASSERT_NE(resume.text().find("12"), std::string::npos) << resume.text();
            const engine::TextFit fit = resume.fit;
            resume.fit = engine::TextFit::Both;  // measured as set, both lines
            const engine::Vec2 named = ui.preferredSize(resume);
            resume.fit = fit;
            const engine::Vec2 button = title.resumeBtn->node().rect()->sizeDelta;
            EXPECT_LE(named.x, button.x * 0.9f) << "\"" << resume.text() << "\" is wider than Continue";
            EXPECT_LE(named.y, button.y * 0.9f) << "\"" << resume.text() << "\" is taller than Continue";
            app.camera.setSavedMatchOffer(nullptr);
            app.camera.openDirectly(ScreenHost::kStartScene);
            app.seconds(1.2);

            app.enterTable();
            expectDialogFits(ui, app.table->dlgLeave(), "leave");
            expectDialogFits(ui, app.table->dlgGoStop(), "koi-koi");
        }
    }
}

}  // namespace
}  // namespace koikoi::screens::test
