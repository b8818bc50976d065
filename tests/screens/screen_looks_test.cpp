// Every screen drawn with the real fonts in each language: each caption,
// title and row name fits the box it is drawn in, nothing runs off the
// screen, and the frames are saved ($KOIKOI_TEST_PICTURES) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <string>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "screens/ListScreen.h"
#include "screens/MainCamera.h"
#include "screens/RecordScene.h"
#include "screens/RuleScene.h"
#include "screens/SavedMatchOffer.h"
#include "screens/SettingScene.h"
#include "screens/StartScene.h"
#include "support/harness.h"
#include "support/picture_folder.h"

namespace koikoi::screens {
namespace {

// Stands in for the table so that MainCamera can be built without a game. It supplies an empty
// canvas and ignores being shown and the back key, since no test here opens the table.
class StillTable : public Screen {
  public:
    explicit StillTable(engine::Node& parent) : canvas_(parent.createChild("mainCanvas")) {
        canvas_.addRect();
    }
    engine::Node& canvasNode() override { return canvas_; }
    void onLoaded() override {}
    void onBackKey() override {}

  private:
    // A reference into the node tree: the parent owns the canvas, so this object must not be used
    // after that tree is gone.
    engine::Node& canvas_;
};

// An unfinished match to offer, as far as the title can tell.
struct SavedOffer : SavedMatchOffer {
    // Answers yes even after dropSavedMatch, so the title keeps offering Continue until the offer
    // itself is taken away from the camera.
    bool hasSavedMatch() const override { return true; }
    void dropSavedMatch() override {}
    void continueSavedMatch() override {}
};

// Labels that keep their box (no fitting) must hold their text in it; every
// label must stay within the screen's width.
void expectTextFits(engine::UiSystem& ui, engine::Node& node, float screenWidth,
                    const std::string& where) {
    // An inactive node ends the walk for its whole subtree, so closed dialogs are not measured. A
    // dialog has to be open, and its parents active, when the check runs.
    if (!node.activeInHierarchy()) return;
    if (engine::Label* label = node.label(); label && !label->text().empty() && node.rect()) {
        // Screen pixels, with one pixel of slack on each side for rounding. This part applies to
        // fitted labels too.
        const engine::PixelRect box = node.rect()->screenBounds();
        EXPECT_GE(box.x, -1) << where << ": \"" << label->text() << "\" starts off the screen";
        EXPECT_LE(box.x + box.w, screenWidth + 1)
            << where << ": \"" << label->text() << "\" runs off the screen";
        if (label->fit == engine::TextFit::None) {
            // Only the height decides. The needed width is printed in the message to help find the
            // cause, but is not compared with the box.
            const engine::Vec2 need = ui.preferredSize(*label);
            EXPECT_LE(need.y, node.rect()->height() + 1)
                << where << ": \"" << label->text() << "\" needs " << need.x << " × " << need.y
                << ", has " << node.rect()->width() << " × " << node.rect()->height();
        }
    }
    // Runs for nodes without a label as well, since plain containers hold most of the texts.
    for (const auto& child : node.children()) expectTextFits(ui, *child, screenWidth, where);
}

// One harness and one camera serve all the pictures of a language, so each step starts from the
// state the last one left. Dialogs are closed and the offer is withdrawn before moving on, or they
// would show up in later pictures.
TEST(ScreenLooks, EveryScreenInEveryLanguageHoldsItsTexts) {
    base::LogCapture quiet;
    const std::filesystem::path dir = test::pictureFolder();
    // The locale selects the language of the app, while the tag only names pictures and failures:
    // "zh-CN" writes zh-Hans_title.png.
    const struct {
        const char* locale;
        const char* tag;
    } languages[] = {{"ja", "ja"}, {"en", "en"}, {"zh-CN", "zh-Hans"}, {"zh-TW", "zh-Hant"}};
    for (const auto& lang : languages) {
        // Half the 1242 × 2208 reference screen, so the layout keeps its shape at a scale of 0.5.
        test::Harness h({.width = 621, .height = 1104, .language = lang.locale});
        MainCamera camera(h.engine(), h.prefs(), [](ScreenHost&, engine::Node& parent) {
            return std::make_unique<StillTable>(parent);
        });
        h.step(0.6);
        const float width = static_cast<float>(h.engine().screenWidth());
        // Measures the texts and saves the frame in one go, so both see the same state. Time must
        // be stepped before each call for a change to be laid out and drawn. A picture that cannot
        // be written fails the test.
        auto check = [&](const char* name, engine::Node& canvas) {
            expectTextFits(h.engine().ui(), canvas, width, std::string(lang.tag) + " " + name);
            EXPECT_TRUE(
                h.screenshot((dir / (std::string(lang.tag) + "_" + name + ".png")).string()));
        };
        check("title", camera.startScene().canvasNode());
        // onQuit toggles the dialog: this call opens it and the one after the picture closes it.
        // Each half second outlasts the 0.2 s animation, so the picture shows the dialog fully
        // open.
        camera.startScene().onQuit();
        h.step(0.5);
        check("quit", camera.startScene().canvasNode());
        camera.startScene().onQuit();
        h.step(0.5);

        // With a match left unfinished: Continue heads the menu, and Play's
        // question about dropping it.
        SavedOffer offer;
        // The camera is handed a pointer to a local object, and the title reads it in the
        // following frames.
        camera.setSavedMatchOffer(&offer);
        h.step(0.1);
        check("title_continue", camera.startScene().canvasNode());
        // With a saved match on offer, Play brings up the question instead of leaving for the
        // table, so the title's canvas is still the one to check.
        camera.startScene().onStartBtnClick();
        h.step(0.5);
        check("drop", camera.startScene().canvasNode());
        camera.startScene().onQuit();
        h.step(0.5);
        // The offer is destroyed before the camera at the end of the loop body, so the pointer is
        // cleared while both still exist. It also takes Continue off the title again.
        camera.setSavedMatchOffer(nullptr);

        const struct {
            int id;
            const char* name;
        } lists[] = {{MainCamera::kSettingScene, "settings"},
                     {MainCamera::kRecordScene, "records"},
                     {MainCamera::kRuleScene, "rules"}};
        for (const auto& list : lists) {
            camera.ShowScene(list.id);
            h.step(0.8);
            // The getters are read only after ShowScene, because a screen does not exist until it
            // is first shown. The casts give the three unrelated pointer types a common one, which
            // the conditional operator needs.
            Screen* screen =
                list.id == MainCamera::kSettingScene  ? static_cast<Screen*>(camera.settingScene())
                : list.id == MainCamera::kRecordScene ? static_cast<Screen*>(camera.recordScene())
                                                      : static_cast<Screen*>(camera.ruleScene());
            check(list.name, screen->canvasNode());
        }
        // The rules' card list and their end; the statistics' last rows.
        RuleScene& rules = *camera.ruleScene();
        camera.ShowScene(MainCamera::kRuleScene);
        h.step(0.8);
        // Set after ShowScene, since showing the page again returns it to the top. Four fifths of
        // the range lands among the cards.
        rules.scrollRect->setPosition(rules.scrollRect->range() * 0.8f);
        h.step(0.3);
        check("rules_cards", rules.canvasNode());
        rules.scrollRect->setPosition(rules.scrollRect->range());
        h.step(0.3);
        check("rules_end", rules.canvasNode());
        RecordScene& records = *camera.recordScene();
        camera.ShowScene(MainCamera::kRecordScene);
        h.step(0.8);
        // Called before the picture so that what it brings up is measured together with the last
        // rows.
        records.onDelete();
        records.scrollRect->setPosition(records.scrollRect->range());
        h.step(0.5);
        check("records_reset", records.canvasNode());
    }
}

// Every text of a list page stays inside the page's gold border, across the
// screen, and the page scrolls inside the border, so no line is ever drawn
// over it: the statistics, settings and rules pages in the four languages at
// a phone's, the reference's and a tablet's shape.
void expectInside(engine::Node& node, const engine::PixelRect& inner, const std::string& where) {
    // Checks left and right only. Rows scrolled out of view lie above or below the frame by
    // design, so the vertical limits are checked on the scroll view instead.
    if (!node.activeInHierarchy()) return;
    if (engine::Label* label = node.label(); label && !label->text().empty() && node.rect()) {
        const engine::PixelRect box = node.rect()->screenBounds();
        EXPECT_GE(box.x, inner.x - 1) << where << ": \"" << label->text() << "\" over the left border";
        EXPECT_LE(box.x + box.w, inner.x + inner.w + 1)
            << where << ": \"" << label->text() << "\" over the right border";
    }
    for (const auto& child : node.children()) expectInside(*child, inner, where);
}

TEST(ScreenLooks, ListPagesKeepTheirTextsInsideTheirFrame) {
    base::LogCapture quiet;
    // Four languages at three shapes give twelve separate apps with three pages each, so no page
    // is reused at another size.
    const std::pair<int, int> shapes[] = {{720, 1600}, {1242, 2208}, {1536, 2048}};
    for (const char* language : {"ja", "en", "zh-CN", "zh-TW"}) {
        for (const auto& [w, h] : shapes) {
            test::Harness app({.width = w, .height = h, .language = language});
            MainCamera camera(app.engine(), app.prefs(), [](ScreenHost&, engine::Node& parent) {
                return std::make_unique<StillTable>(parent);
            });
            app.step(0.6);
            // Taken from the width alone, against the 1242 wide reference. At 720 it is about
            // 0.58, which makes the 26 unit border about 15 pixels; at 1536 it is about 1.24, or
            // 32 pixels.
            const float scale = static_cast<float>(w) / 1242.0f;
            for (int id : {MainCamera::kSettingScene, MainCamera::kRecordScene,
                           MainCamera::kRuleScene}) {
                camera.ShowScene(id);
                app.step(0.8);
                ListScreen* page = id == MainCamera::kSettingScene
                                       ? static_cast<ListScreen*>(camera.settingScene())
                                   : id == MainCamera::kRecordScene
                                       ? static_cast<ListScreen*>(camera.recordScene())
                                       : static_cast<ListScreen*>(camera.ruleScene());
                const std::string where = std::string(language) + " " + std::to_string(w) + "x" +
                                          std::to_string(h) + " page " + std::to_string(id);
                // The border's inner gold line lies 26 reference units inside the plate.
                engine::PixelRect inner = page->imageTableContent->node().rect()->screenBounds();
                const float border = 26 * scale;
                // The border is taken off both sides, hence twice in the width and height. The
                // right side is computed from the new x, so x and w must change together.
                inner = {inner.x + border, inner.y + border, inner.w - 2 * border,
                         inner.h - 2 * border};
                // The window the content moves behind, not the content itself, which is much
                // taller on a long page. If this window stays inside the border, no scroll
                // position can draw a line over it.
                const engine::PixelRect view = page->scrollView->rect()->screenBounds();
                EXPECT_GE(view.y, inner.y - 1) << where << ": the page scrolls over the top border";
                EXPECT_LE(view.y + view.h, inner.y + inner.h + 1)
                    << where << ": the page scrolls over the bottom border";
                EXPECT_GE(view.x, inner.x - 1) << where;
                EXPECT_LE(view.x + view.w, inner.x + inner.w + 1) << where;
                // Walks the whole content, so rows not currently scrolled into view are checked as
                // well.
                expectInside(*page->scrollContent, inner, where);
            }
        }
    }
}

}  // namespace
}  // namespace koikoi::screens
