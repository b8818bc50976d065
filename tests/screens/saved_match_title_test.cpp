// The title with a match left unfinished: Continue heads the menu and opens
// the table, Play asks before it drops the saved match (No keeps it), and a
// damaged save is kept aside with nothing offered and nothing else touched.
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "rules/Autoplay.h"
#include "screens/KeptMatchOffer.h"
#include "screens/screens_fixture.h"
#include "screens/StartScene.h"
#include "screens/UiBuild.h"
#include "storage/MatchSave.h"
#include "storage/MemoryPrefs.h"
#include "storage/prefs_file_fixture.h"

namespace koikoi::screens::test {
namespace {

// The title over a real keeper whose save file lives in a fresh folder.
class SavedMatchTitle : public PrefsFileTest {
  protected:
    void SetUp() override {
        PrefsFileTest::SetUp();
        save_ = storage::matchSavePath(path_);
    }

    void saveMatchUnderWay() {
        rules::Match m(7);
        m.newMatch({}, 1);
        for (int i = 0; i < 5; ++i) rules::decide(m, {1, 1});
        ASSERT_TRUE(storage::MatchSave(save_).write({1, m}));
    }
    // The title as the game opens it over what lies on disk (read-only when
    // another window holds the store).
    void open(bool readOnly = false, storage::Prefs* prefs = nullptr) {
        keeper_ = std::make_unique<storage::MatchKeeper>(prefs ? *prefs : app_.prefs, save_, readOnly);
        offer_ = std::make_unique<KeptMatchOffer>(*keeper_);
        app_.camera.setSavedMatchOffer(offer_.get());
        app_.frames(1);  // the title is drawn before a finger lands
    }
    StartScene& title() { return app_.camera.startScene(); }
    bool continueShown() { return title().resumeBtn->node().activeInHierarchy(); }

    std::string save_;
    ScreensApp app_;
    std::unique_ptr<storage::MatchKeeper> keeper_;
    std::unique_ptr<KeptMatchOffer> offer_;
};

TEST_F(SavedMatchTitle, ContinueHeadsTheMenuAndHandsTheSavedMatchToTheTable) {
    open();
    EXPECT_FALSE(continueShown()) << "nothing saved: nothing offered";

    saveMatchUnderWay();
    open();
    ASSERT_TRUE(continueShown());
    // It names the match it resumes: the round, the score so far, the strength.
    EXPECT_EQ(buttonCaption(*title().resumeBtn)->text(), "Continue\nRound 1 of 3 · 0–0 · Normal");
    const engine::PixelRect resume = title().resumeBtn->node().rect()->screenBounds();
    const engine::PixelRect play = title().startBtn->node().rect()->screenBounds();
    EXPECT_LT(resume.y + resume.h, play.y) << "Continue stands above Play";

    app_.go(*title().resumeBtn);
    EXPECT_EQ(app_.camera.curScene(), MainCamera::kMainScene);
    EXPECT_EQ(app_.table->loaded, 1);
    const rules::Match* continued = offer_->takeContinued();
    ASSERT_NE(continued, nullptr);
    EXPECT_EQ(continued->round(), 1);
    EXPECT_EQ(offer_->takeContinued(), nullptr) << "taken once";
    EXPECT_TRUE(std::filesystem::exists(save_)) << "kept until the match moves on";
}

TEST_F(SavedMatchTitle, PlayAsksBeforeDroppingTheSavedMatchAndNoOrTheBackKeyKeepsIt) {
    saveMatchUnderWay();
    open();
    ModalPanel& drop = *title().dropPanel;
    // Answered No by its button, then by the back key: the title stays, as
    // does the saved match.
    for (bool byBackKey : {false, true}) {
        app_.tap(title().startBtn->node());
        app_.seconds(0.3);
        ASSERT_TRUE(drop.IsVisible());
        app_.seconds(1.1);
        EXPECT_EQ(app_.camera.curScene(), MainCamera::kStartScene) << "the question waits";
        if (byBackKey)
            app_.back();
        else
            app_.tap(drop.parts().noButton->node());
        app_.seconds(1.1);
        EXPECT_FALSE(drop.IsVisible());
        EXPECT_EQ(app_.camera.curScene(), MainCamera::kStartScene);
        EXPECT_FALSE(app_.engine.quitRequested()) << "the back key only closed the question";
        EXPECT_TRUE(continueShown());
        EXPECT_TRUE(std::filesystem::exists(save_));
    }

    app_.tap(title().startBtn->node());
    app_.seconds(0.3);
    app_.tap(drop.parts().yesButton->node());
    app_.seconds(1.1);
    EXPECT_EQ(app_.camera.curScene(), MainCamera::kMainScene);
    EXPECT_FALSE(std::filesystem::exists(save_));
    EXPECT_EQ(offer_->takeContinued(), nullptr) << "Play deals a new match";

    app_.camera.FadeScene([this] { app_.camera.ShowScene(MainCamera::kStartScene); });
    app_.seconds(1.1);
    EXPECT_FALSE(continueShown()) << "dropped for good";
    // Play with nothing saved goes straight to the table.
    app_.go(*title().startBtn);
    EXPECT_FALSE(drop.IsVisible());
    EXPECT_EQ(app_.camera.curScene(), MainCamera::kMainScene);
}

TEST_F(SavedMatchTitle, DamagedSaveIsKeptAsideWithNothingOfferedAndTheStatisticsUntouched) {
    app_.prefs.setInt("game_count", 9);
    const auto before = app_.prefs.entries();
    const std::string damaged = "koikoi-save 1\nmatch_id 1\nround 3\nthe rest is gone";
    write(save_, damaged);
    open();
    EXPECT_FALSE(continueShown());
    EXPECT_FALSE(std::filesystem::exists(save_));
    EXPECT_EQ(read(save_ + ".damaged"), damaged);
    EXPECT_EQ(app_.prefs.entries(), before);
    // Play asks nothing: there is nothing to drop.
    app_.go(*title().startBtn);
    EXPECT_FALSE(title().dropPanel->IsVisible());
    EXPECT_EQ(app_.camera.curScene(), MainCamera::kMainScene);
}

// A store no save reaches: every flush fails.
class UnsavedPrefs : public storage::MemoryPrefs {
  public:
    bool flush() override { return false; }
};

TEST_F(SavedMatchTitle, TheFootOfTheTitleSaysWhenTheStoreIsHeldElsewhereOrCannotBeSaved) {
    const auto notice = [this]() -> std::string {
        if (!title().noticePlate->node().activeInHierarchy()) return "";
        return std::string(title().noticeText->text());
    };
    open();
    EXPECT_EQ(notice(), "");
    open(true);
    EXPECT_EQ(notice(), app_.text().GetValue("StoreInUse"));

    UnsavedPrefs unsaved;
    open(false, &unsaved);
    EXPECT_EQ(notice(), "") << "nothing has failed yet";
    // A round played to its end whose booking cannot be saved.
    rules::Match m(7);
    m.newMatch({}, 1);
    keeper_->startNew();
    while (m.phase() != rules::Phase::roundOver) {
        if (m.actor() == 0) keeper_->atDecisionPoint(m);
        rules::decide(m, {1, 1});
    }
    keeper_->atDecisionPoint(m);
    title().onLoaded();  // the title shown again
    EXPECT_EQ(notice(), app_.text().GetValue("StoreNotSaved"));
    EXPECT_EQ(keeper_->failureNotices(), 1);
}

}  // namespace
}  // namespace koikoi::screens::test
