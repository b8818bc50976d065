// The table's dialogs over the real table and screen controller: the leave
// question between the menu and the title, and the koi-koi question with its
// receipt, placed clear of the player's captured piles.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "screens/LocalizationManager.h"
#include "screens/table_app_fixture.h"
#include "screens/UiBuild.h"
#include "storage/Keys.h"
#include "storage/Settings.h"
#include "table/Card.h"
#include "table/PileView.h"
#include "table/ScoreView.h"
#include "table/TableView.h"

namespace koikoi::screens {
namespace {

// Phones (a tall one, the reference shape) and tablets, some with plates set
// larger than the table is drawn.
constexpr std::array<std::pair<int, int>, 6> kPhonesAndTablets = {
    {{720, 1600}, {1242, 2208}, {1536, 2048}, {1440, 2160}, {1640, 2360}, {2048, 2732}}};

void openMenuAndQuit(TableApp& app) {
    app.tap(app.table->btnSetting().node());
    app.seconds(0.4);
    ASSERT_TRUE(app.table->menu().settingPanel.IsVisible());
    app.tap(app.table->menu().settingPanel.btnQuit->node());
    app.seconds(0.4);
}

TEST(TableDialogs, LeavingAMatchAsksFirstAndEveryWayButYesKeepsPlaying) {
    base::LogCapture quiet;
    TableApp app;
    app.enterTable();
    ModalPanel& leave = app.table->dlgLeave();
    EXPECT_EQ(buttonCaption(*leave.parts().yesButton)->text(), "Leave");

    // "Keep playing": the match goes on where it was, and the game runs.
    openMenuAndQuit(app);
    ASSERT_TRUE(leave.IsVisible());
    EXPECT_FALSE(app.table->isQuit());
    EXPECT_EQ(app.engine.clock().timeScale(), 0) << "the game stands still under the question";
    const int round = app.table->scene().match().round();
    app.tap(leave.parts().noButton->node());
    app.seconds(0.4);
    EXPECT_FALSE(leave.IsVisible());
    EXPECT_EQ(app.engine.clock().timeScale(), 1);
    EXPECT_FALSE(app.table->isQuit());
    EXPECT_EQ(app.camera.curScene(), MainCamera::kMainScene);
    EXPECT_EQ(app.table->scene().match().round(), round);
    const double before = app.engine.clock().time();
    app.seconds(1);
    EXPECT_GT(app.engine.clock().time(), before + 0.9);

    // The back key closes the question first, the same as "Keep playing".
    openMenuAndQuit(app);
    ASSERT_TRUE(leave.IsVisible());
    app.backend.platform.back();
    app.seconds(0.4);
    EXPECT_FALSE(leave.IsVisible());
    EXPECT_FALSE(app.table->menu().settingPanel.IsVisible())
        << "the back key closed only the question";
    EXPECT_EQ(app.engine.clock().timeScale(), 1);
    EXPECT_EQ(app.camera.curScene(), MainCamera::kMainScene);

    // "Leave" goes to the title.
    openMenuAndQuit(app);
    app.tap(leave.parts().yesButton->node());
    EXPECT_TRUE(app.table->isQuit());
    app.seconds(1.5);
    EXPECT_EQ(app.camera.curScene(), MainCamera::kStartScene);
}

// Leaving says what it books: the rounds played stay, and the match counts as
// one lost against the computer's strength, so a losing player cannot leave it
// unrecorded.
TEST(TableDialogs, LeavingSaysWhatItBooksAndTheMatchCountsAsLost) {
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        const storage::LevelStatisticsKeys& keys = storage::kLevelStatisticsKeys[static_cast<size_t>(level)];
        base::LogCapture quiet;
        TableApp app;
        app.prefs.setText(storage::kComputerLevel, std::to_string(level));
        app.enterTable();
        ModalPanel& leave = app.table->dlgLeave();
        openMenuAndQuit(app);
        ASSERT_TRUE(leave.IsVisible());
        EXPECT_EQ(leave.parts().question->text(),
                  "Leave the match?\nRounds played stay recorded; it counts as a lost match.");
        // "Keep playing" books nothing; "Leave" books the left match, lost.
        app.tap(leave.parts().noButton->node());
        app.seconds(0.4);
        EXPECT_EQ(app.prefs.getInt(keys.matches, 0), 0);
        EXPECT_EQ(app.prefs.getInt(storage::GameInfo::kRoundCount, 0), 0);
        openMenuAndQuit(app);
        app.tap(leave.parts().yesButton->node());
        app.seconds(1.5);
        EXPECT_EQ(app.camera.curScene(), MainCamera::kStartScene);
        for (int other = 0; other < 4; ++other) {
            const storage::LevelStatisticsKeys& k = storage::kLevelStatisticsKeys[static_cast<size_t>(other)];
            EXPECT_EQ(app.prefs.getInt(k.matches, 0), other == level ? 1 : 0) << k.matches;
            EXPECT_EQ(app.prefs.getInt(k.matchesWon, 0), 0) << k.matchesWon;
        }
        // "Matches Played" counts it too, so it adds up with the strengths' rows.
        EXPECT_EQ(app.prefs.getInt(storage::GameInfo::kRoundCount, 0), 1);
    }
}

TEST(TableDialogs, OnceTheMatchIsBookedTheMenuLeavesWithoutAsking) {
    base::LogCapture quiet;
    TableApp app;
    app.enterTable();
    app.table->game().roundEnd().matchBooked = true;
    openMenuAndQuit(app);
    EXPECT_FALSE(app.table->dlgLeave().IsVisible());
    EXPECT_TRUE(app.table->isQuit());
}

// The top edge (smallest y on screen) of the player's captured cards.
// The screen y of the edge of a side's captured cards toward the table: the
// top of the player's (seat 0), the bottom of the computer's (seat 1).
float capturedEdge(TableApp& app, int seat = 0) {
    play::MainScene& s = app.table->scene();
    const table::TableLayout& l = s.layout();
    float edge = seat == 0 ? 1e9f : -1e9f;
    const rules::Player& p = s.match().player(seat);
    for (const auto* pile : {&p.light, &p.strip, &p.skin, &p.point})
        for (rules::CardCode code : *pile) {
            const engine::Vec3 at = s.cardOf(code).node().worldPosition();
            const float y = l.worldToScreen(at + engine::Vec3{0, (seat == 0 ? 1 : -1) * l.cardHeight / 2, 0}).y;
            edge = seat == 0 ? std::min(edge, y) : std::max(edge, y);
        }
    return edge;
}
float capturedTop(TableApp& app) { return capturedEdge(app, 0); }

TEST(TableDialogs, TheKoiKoiQuestionShowsTheReceiptAboveThePlayersCapturedPiles) {
    base::LogCapture quiet;
    for (const auto& [width, height] : kPhonesAndTablets) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TableApp app(width, height);
        app.enterTable();
        app.table->game().setAutoplay(true);
        KoiKoiPanel& dialog = app.table->dlgGoStop();
        int shown = 0;
        for (int step = 0; step < 6000 && shown < 2; ++step) {
            app.engine.frame(1.0 / 60);
            if (!dialog.IsVisible() || dialog.IsAnimation()) continue;
            ++shown;
            const play::MainScene& s = app.table->scene();
            const LocalizationManager& text = app.engine.service<LocalizationManager>();
            const ReceiptText expected = receiptText(
                rules::makeKoiKoiReceipt(s.match().player(0), s.match().player(1), storage::readHouseRules(app.prefs),
                                         cardsLeftIn(s.match())),
                [&text](const std::string& key) { return text.GetValue(key); });
            EXPECT_EQ(dialog.shownRows(), expected.rows);
            EXPECT_FALSE(dialog.shownRows().empty());
            EXPECT_EQ(dialog.shownStopNow(), expected.stopNow);
            EXPECT_EQ(dialog.shownRisks(), expected.risks);

            const engine::PixelRect r = dialog.parts().root->rect()->screenBounds();
            EXPECT_GE(r.y, 0);
            EXPECT_GE(r.x, 0);
            EXPECT_LE(r.x + r.w, static_cast<float>(width));
            EXPECT_LT(r.y + r.h, capturedTop(app))
                << "the dialog reaches over the player's captured cards";
            // Clear of the computer's captured cards too, unless the band
            // between the two status rows would set it below a readable size
            // (0.8 of its design): there it may rise over them, and holding
            // the dialog shows them.
            if (r.y <= capturedEdge(app, 1)) {
                const float band = static_cast<float>(r.h) / dialog.shownScale * 0.8f;
                const table::TableLayout& l = app.table->scene().layout();
                const float rows = l.worldToScreen({0, l.statusRowY(1), 0}).y - l.worldToScreen({0, l.statusRowY(0), 0}).y;
                EXPECT_GT(band, std::fabs(rows)) << "the dialog reaches over the computer's captured cards";
            }
            // Let the autoplay answer before looking for the next question.
            while (dialog.IsVisible()) app.engine.frame(1.0 / 60);
        }
        EXPECT_GE(shown, 1);
    }
}

}  // namespace
}  // namespace koikoi::screens

namespace koikoi::screens {
namespace {

bool overlaps(engine::Vec2 centreA, engine::Vec2 halfA, engine::Vec2 centreB, engine::Vec2 halfB) {
    constexpr float kTouch = 1e-3f;
    return std::fabs(centreA.x - centreB.x) < halfA.x + halfB.x - kTouch &&
           std::fabs(centreA.y - centreB.y) < halfA.y + halfB.y - kTouch;
}

// The screen box of a status label's letters (a tenth of the font size
// inside its line's top and bottom), as a centre and half sizes.
std::pair<engine::Vec2, engine::Vec2> letterBox(const engine::Label& label) {
    const engine::PixelRect r = label.node().rect()->screenBounds();
    const float ink = 0.1f * label.fontSize;
    return {{r.x + r.w / 2, r.y + r.h / 2}, {r.w / 2, r.h / 2 - ink}};
}

// Through whole rounds in English (the widest plate names), every plate that
// shows stays whole on the screen and lies over none of its side's captured
// cards nor any status label beside them (name and dealer mark, koi-koi
// mark, points), on both sides, at the three screen shapes and at tablets
// whose plates are set larger than the table is drawn.
TEST(TablePlates, NoPlateLeavesTheScreenOrCoversACapturedCard) {
    base::LogCapture quiet;
    for (const auto& [width, height] : kPhonesAndTablets) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TableApp app(width, height);
        app.enterTable();
        app.table->game().setAutoplay(true);
        play::MainScene& s = app.table->scene();
        const table::TableLayout& l = s.layout();
        int checked = 0;
        for (int step = 0; step < 600; ++step) {
            app.seconds(0.5);
            for (int p = 0; p < 2; ++p)
                for (int slot = 0; slot < rules::kYakuCount; ++slot) {
                    if (!s.gains().plateVisible(p, slot)) continue;
                    const engine::Node& plate = *s.gains().plate(p, slot);
                    const float half = plate.sprite()->size.x * plate.localScale.x / 2;
                    const float x = plate.worldPosition().x;
                    EXPECT_GE(x - half, l.leftEdge() - 1e-3f) << "player " << p << " slot " << slot;
                    EXPECT_LE(x + half, -l.leftEdge() + 1e-3f)
                        << "player " << p << " slot " << slot;
                    const engine::Vec2 plateHalf{half,
                                                 plate.sprite()->size.y * plate.localScale.y / 2};
                    const engine::Vec2 at{x, plate.worldPosition().y};
                    const rules::Player& who = s.match().player(p);
                    const std::array<const std::vector<rules::CardCode>*, 4> piles = {
                        &who.light, &who.point, &who.strip, &who.skin};
                    for (int kind = 0; kind < 4; ++kind)
                        for (size_t i = 0; i < piles[static_cast<size_t>(kind)]->size(); ++i) {
                            const engine::Vec3 card =
                                table::capturedSlot(l, p, kind, static_cast<int>(i));
                            EXPECT_FALSE(overlaps(at, plateHalf, {card.x, card.y},
                                                  {l.cardWidth / 2, l.cardHeight / 2}))
                                << "player " << p << " slot " << slot << " covers card " << i
                                << " of pile " << kind;
                        }
                    const engine::Vec2 low = l.worldToScreen({x - plateHalf.x, at.y - plateHalf.y, 0});
                    const engine::Vec2 high = l.worldToScreen({x + plateHalf.x, at.y + plateHalf.y, 0});
                    const engine::Vec2 onScreen{(low.x + high.x) / 2, (low.y + high.y) / 2};
                    const engine::Vec2 onScreenHalf{std::fabs(high.x - low.x) / 2, std::fabs(high.y - low.y) / 2};
                    const table::TableView& v = s.view();
                    const table::ScoreView& score = app.table->game().score();
                    for (const engine::Label* status :
                         {&v.textFouth(), &v.textOtherName(), &v.textKoiKoi(0), &v.textKoiKoi(1),
                          &score.textSelfMoney(), &score.textOtherMoney()}) {
                        if (status->text().empty() || !status->node().activeInHierarchy()) continue;
                        const auto [centre, labelHalf] = letterBox(*status);
                        EXPECT_FALSE(overlaps(onScreen, onScreenHalf, centre, labelHalf))
                            << "player " << p << " slot " << slot << " covers \"" << status->text() << '"';
                    }
                    ++checked;
                }
        }
        EXPECT_GT(checked, 100);
    }
}

}  // namespace
}  // namespace koikoi::screens

namespace koikoi::screens {
namespace {

// The banners over the score sheet (the round's result, the match's) and the
// light burst behind a win stand between the menu button and the sheet's
// upper end at the three shapes.
TEST(TableBanners, TheResultBannersClearTheMenuButton) {
    base::LogCapture quiet;
    for (const auto& [width, height] :
         {std::pair{720, 1600}, std::pair{1242, 2208}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TableApp app(width, height);
        app.enterTable();
        const table::TableLayout& l = app.table->scene().layout();
        table::ScoreView& score = app.table->game().score();
        const float ppu = static_cast<float>(height) / (l.frameHeight / 100.0f);
        const float nearer = std::fabs(l.cameraZ) / (table::kBannerZ - l.cameraZ);
        const float half = score.win1().sprite()->size.y * table::kBannerScale / 2 * nearer * ppu;
        const float centre = l.worldToScreen(engine::Vec3{0, score.bannerWorldY(), table::kBannerZ}).y;
        const engine::PixelRect button = app.table->btnSetting().node().rect()->screenBounds();
        EXPECT_GT(centre - half, button.y + button.h) << "the banner reaches under the menu button";
        const engine::Node& burst = score.animWin();
        const float burstHalf =
            burst.sprite()->size.y * burst.localScale.y / 2 * nearer * ppu;
        EXPECT_GT(centre - burstHalf, button.y + button.h) << "the light burst reaches under the menu button";
        EXPECT_GT(burstHalf, 2 * half) << "the burst shrank out of sight";
        const float sheetTop = static_cast<float>(height) / 2 - score.scrollHalfHeight();
        EXPECT_LT(centre + half, sheetTop) << "the banner reaches over the sheet";
    }
}

}  // namespace
}  // namespace koikoi::screens

namespace koikoi::screens {
namespace {

// A table waiting for the player's koi-koi answer: the autoplay plays a
// match up to the player's first question, and the table resumes it there
// with nobody answering.
void waitAtKoiKoiQuestion(TableApp& app) {
    std::optional<rules::Match> asked;
    app.table->game().onDecisionPoint = [&](const rules::Match& m) {
        if (!asked && m.phase() == rules::Phase::koikoi && m.actor() == 0) asked = m;
    };
    app.table->game().setAutoplay(true);
    for (int step = 0; step < 60 * 900 && !asked; ++step) app.engine.frame(1.0 / 60);
    ASSERT_TRUE(asked) << "the player was asked";
    app.table->game().onDecisionPoint = {};
    app.table->game().setAutoplay(false);
    ASSERT_TRUE(app.table->game().resume(*asked));
    app.seconds(0.6);
    ASSERT_TRUE(app.table->dlgGoStop().IsVisible());
}

TEST(TableDialogs, OneDialogAtATimeAtTheKoiKoiQuestion) {
    base::LogCapture quiet;
    TableApp app;
    app.enterTable();
    waitAtKoiKoiQuestion(app);
    TableScreen& t = *app.table;
    const std::vector<std::pair<const char*, std::function<bool()>>> dialogs = {
        {"koi-koi question", [&] { return t.dlgGoStop().IsVisible(); }},
        {"menu", [&] { return t.menu().settingPanel.IsVisible(); }},
        {"sound panel", [&] { return t.menu().switchPanel.IsVisible(); }},
        {"leave question", [&] { return t.dlgLeave().IsVisible(); }},
        {"rating", [&] { return t.dlgRate().IsVisible(); }},
    };
    // Runs `seconds` frame by frame, never more than one dialog up.
    const auto run = [&](double seconds) {
        for (int i = 0; i < std::lround(seconds * 60); ++i) {
            app.engine.frame(1.0 / 60);
            std::string up;
            for (const auto& [name, shown] : dialogs)
                if (shown()) up += std::string(up.empty() ? "" : " and ") + name;
            EXPECT_EQ(up.find(" and "), std::string::npos) << up << " shown together";
        }
    };
    const auto only = [&](const char* expected) {
        for (const auto& [name, shown] : dialogs) EXPECT_EQ(shown(), std::string(name) == expected) << name;
    };
    const auto back = [&] {
        app.backend.platform.back();
        run(0.5);
    };
    const auto tap = [&](engine::Button& button) {
        app.tap(button.node());
        run(0.5);
    };
    struct Walk {
        const char* what;
        std::function<void()> walk;
    };
    const Walk walks[] = {
        {"back, then back", [&] { back(); only("menu"); back(); }},
        {"back, then Back to the game", [&] { back(); only("menu"); tap(*t.menu().settingPanel.btnCancel); }},
        // The menu button lies under the question's dimming: it opens nothing over it.
        {"menu button", [&] { tap(t.btnSetting()); }},
        {"back, sound settings, confirm",
         [&] { back(); tap(*t.menu().settingPanel.btnSetting); only("sound panel"); tap(*t.menu().switchPanel.btnConfirm); }},
        {"back, sound settings, back", [&] { back(); tap(*t.menu().settingPanel.btnSetting); back(); }},
        {"back, Title, Keep playing",
         [&] { back(); tap(*t.menu().settingPanel.btnQuit); only("leave question"); tap(*t.dlgLeave().parts().noButton); }},
        {"back, Title, back", [&] { back(); tap(*t.menu().settingPanel.btnQuit); only("leave question"); back(); }},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.what);
        w.walk();
        run(0.5);
        only("koi-koi question");  // it comes back, still unanswered
        EXPECT_EQ(t.scene().match().phase(), rules::Phase::koikoi);
        EXPECT_EQ(app.engine.clock().timeScale(), 1);
    }
    // The question still answers: Koi-Koi goes on with the round.
    tap(*t.dlgGoStop().parts().yesButton);
    EXPECT_FALSE(t.dlgGoStop().IsVisible());
    EXPECT_NE(t.scene().match().phase(), rules::Phase::koikoi);
    // Title and Leave from the question leave the table, the question not shown again.
    TableApp again;
    again.enterTable();
    waitAtKoiKoiQuestion(again);
    again.backend.platform.back();
    again.seconds(0.5);
    again.tap(*&again.table->menu().settingPanel.btnQuit->node());
    again.seconds(0.5);
    again.tap(again.table->dlgLeave().parts().yesButton->node());
    again.seconds(1.0);
    EXPECT_TRUE(again.table->isQuit());
    EXPECT_FALSE(again.table->dlgGoStop().IsVisible());
}

}  // namespace
}  // namespace koikoi::screens

namespace koikoi::screens {
namespace {

TEST(TableDialogs, HoldingTheKoiKoiQuestionShowsTheTableUntilTheFingerLifts) {
    base::LogCapture quiet;
    TableApp app(1536, 2048);
    app.enterTable();
    waitAtKoiKoiQuestion(app);
    KoiKoiPanel& q = app.table->dlgGoStop();
    const engine::PixelRect r = q.parts().root->rect()->screenBounds();
    const engine::Vec2 body{r.x + r.w / 2, r.y + 0.1f * r.h};  // the question's words, no button
    ASSERT_FALSE(q.parts().yesButton->node().rect()->screenBounds().contains(body));
    const auto dialogDrawn = [&] { return q.parts().root->activeInHierarchy(); };
    // The dark overlay the yaku announcement leaves over the table.
    const engine::Node& overlay = app.table->scene().view().blackMask();
    const auto tableDimmed = [&] { return overlay.activeInHierarchy() && overlay.sprite()->color.a > 0; };
    ASSERT_TRUE(tableDimmed()) << "the question stands over a dimmed table";
    const auto press = [&](engine::PointerPhase phase, engine::Vec2 at, double hold) {
        app.backend.platform.pointer(phase, at.x, at.y);
        app.seconds(hold);
    };
    // A short tap on the words does nothing.
    press(engine::PointerPhase::Began, body, 0.1);
    press(engine::PointerPhase::Ended, body, 0.3);
    EXPECT_TRUE(dialogDrawn());
    // Held, the dialog and its dimming go; the question still waits, the hand does not play.
    press(engine::PointerPhase::Began, body, 0.6);
    EXPECT_FALSE(dialogDrawn());
    EXPECT_TRUE(app.table->questionPeek().peeking());
    EXPECT_FALSE(tableDimmed()) << "the table shows as it is";
    EXPECT_TRUE(q.IsVisible()) << "still the open question";
    EXPECT_EQ(app.table->scene().match().phase(), rules::Phase::koikoi);
    press(engine::PointerPhase::Ended, body, 0.3);
    EXPECT_TRUE(dialogDrawn()) << "back as the finger lifts";
    EXPECT_TRUE(tableDimmed());
    EXPECT_FALSE(app.table->questionPeek().peeking());
    EXPECT_EQ(app.table->scene().match().phase(), rules::Phase::koikoi) << "the hold answered nothing";
    // The buttons still answer.
    app.tap(q.parts().noButton->node());
    app.seconds(0.5);
    EXPECT_NE(app.table->scene().match().phase(), rules::Phase::koikoi);
}

}  // namespace
}  // namespace koikoi::screens
