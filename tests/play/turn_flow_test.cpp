// The turns of a round, headless on a laid-out table.
#include <gtest/gtest.h>

// Table set-ups name only the parts they need.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/turn_table_setup.h"
#include "storage/Keys.h"
#include "engine/ui/RectTransform.h"
#include "table/GainDisplay.h"
#include "table/TableCards.h"
#include "storage/Settings.h"

namespace koikoi::test {
namespace {

using engine::Vec3;

// Seconds from a play to the next turn when nothing completes (the draw, the
// collection and the counters' glow included).
constexpr double kTurnTime = 3.0;

void humanPlays(GameFixture& f, int code) { f.turns().OutCard(0, f.scene().cardOf(code)); }

Vec3 slotPoint(GameFixture& f, int slot) {
    const engine::Vec2 p = f.scene().layout().ptDesk[static_cast<size_t>(slot)];
    return Vec3{p.x, p.y, 0};
}

std::vector<int> pileCodes(GameFixture& f, int slot) {
    std::vector<int> out;
    for (const play::Card* c : f.scene().pileCards(slot)) out.push_back(c->value);
    return out;
}

TEST(TurnFlow, AnUnmatchedCardOpensTheLowestFreeSlot) {
    GameFixture f(11);
    arrangeTable(f, {.hand0 = {0x51, 0x92}, .hand1 = {0xC2, 0xC3},
                     .piles = {{0, {0x11}}, {1, {0x21}}, {2, {0x31}}, {4, {0x41}}, {5, {0x61}}, {6, {0x71}}, {7, {0x81}}},
                     .draws = {0xA1}});
    ASSERT_TRUE(f.turns().human().canOut);
    humanPlays(f, 0x51);
    EXPECT_EQ(pileCodes(f, 3), (std::vector<int>{0x51}));
    EXPECT_EQ(f.sounds.back(), "mismatch");
    f.step(1.0);  // the drawn card, of no month on the table, takes the next free slot
    EXPECT_EQ(pileCodes(f, 8), (std::vector<int>{0xA1}));
    EXPECT_FALSE(f.turns().human().canOut) << "a second play in the same turn must wait";
    humanPlays(f, 0x92);
    EXPECT_TRUE(f.scene().match().player(0).holdsInHand(0x92)) << "the second play was ignored";
}

TEST(TurnFlow, APlayOnAPileOfThreeTakesTheWholeMonth) {
    GameFixture f(12);
    arrangeTable(f, {.hand0 = {0x34, 0x92}, .hand1 = {0xC2, 0xC3}, .piles = {{2, {0x31, 0x32, 0x33}}, {5, {0x61}}},
                     .draws = {0xA1}});
    humanPlays(f, 0x34);
    EXPECT_EQ(f.sounds.back(), "match");
    f.step(kTurnTime);
    EXPECT_EQ(capturedCodes(f.scene(), 0), (std::vector<int>{0x31, 0x32, 0x33, 0x34}));
    EXPECT_TRUE(f.scene().pileCards(2).empty()) << "the emptied pile frees its slot";
    EXPECT_EQ(f.scene().shown().activeSeat(), 1);
}

// A finger down and up on a world point, through the table's real input.
void tapAt(GameFixture& f, Vec3 at) {
    f.touch(engine::PointerPhase::Began, at);
    f.touch(engine::PointerPhase::Ended, at);
    f.step(0.5);
}

// The uncovered left part of a hand card (later cards lie over the right part).
Vec3 handPoint(GameFixture& f, int code) {
    return f.scene().cardOf(code).node().worldPosition() + Vec3{-0.35f * f.scene().layout().cardWidth, 0, 0};
}

bool choicePromptShown(GameFixture& f) {
    return f.scene().view().imgTextSelect().localScale.y > 0.99f &&
           f.scene().view().textQinSelect().text() == f.scene().text("ChooseCard");
}

TEST(TurnFlow, TouchChoosesWhichOfTwoPilesAPlayedCardTakes) {
    // Slot 0 holds a plain card, slot 9 a ribbon of the same month; the
    // human raises 0x14 with a tap, then chooses as a finger would.
    enum class Way { TapPile, DragOntoPile, TapRaisedThenPick, Computer };
    struct Case {
        const char* what;
        Way way;
        int slot;  // the pile touched (tapped, let go over or picked at the prompt)
        int taken;
    };
    const Case cases[] = {
        {"tap on the first highlighted pile", Way::TapPile, 0, 0x13},
        {"tap on the second highlighted pile", Way::TapPile, 9, 0x12},
        {"drag let go over the second pile", Way::DragOntoPile, 9, 0x12},
        {"tap on the raised card asks; the first picked", Way::TapRaisedThenPick, 0, 0x13},
        {"tap on the raised card asks; the second picked", Way::TapRaisedThenPick, 9, 0x12},
        {"computer (Easy takes the ribbon over the plain card)", Way::Computer, -1, 0x12},
    };
    for (const Case& c : cases) {
        GameFixture f(13);
        // The computer's only card is of the month; its turn begins at once.
        const bool human = c.way != Way::Computer;
        arrangeTable(f, {.hand0 = human ? std::vector<int>{0x14, 0x92} : std::vector<int>{0x92, 0x93},
                         .hand1 = human ? std::vector<int>{0xC2, 0xC3} : std::vector<int>{0x14},
                         .piles = {{0, {0x13}}, {9, {0x12}}}, .draws = {0xA1}, .first = human ? 0 : 1});
        if (c.way == Way::TapPile || c.way == Way::TapRaisedThenPick) {
            tapAt(f, handPoint(f, 0x14));
            ASSERT_TRUE(f.scene().cardOf(0x14).clickUp) << c.what;
        }
        if (c.way == Way::TapPile) {
            tapAt(f, slotPoint(f, c.slot) + Vec3{0.3f, -0.4f, 0});  // off-centre, still on the card
        } else if (c.way == Way::DragOntoPile) {
            const Vec3 from = handPoint(f, 0x14);
            const Vec3 over = slotPoint(f, c.slot);
            const Vec3 grip = f.scene().cardOf(0x14).node().worldPosition() - from;
            f.touch(engine::PointerPhase::Began, from);
            f.touch(engine::PointerPhase::Moved, (from + over - grip) * 0.5f);
            f.touch(engine::PointerPhase::Moved, over - grip);
            f.touch(engine::PointerPhase::Ended, over - grip);
        } else if (c.way == Way::TapRaisedThenPick) {
            tapAt(f, handPoint(f, 0x14));
            EXPECT_TRUE(choicePromptShown(f)) << c.what;
            EXPECT_TRUE(f.scene().match().player(0).holdsInHand(0x14) || f.scene().shown().player(0).holdsInHand(0x14))
                << "nothing taken before the pick: " << c.what;
            EXPECT_EQ(pileCodes(f, 0), (std::vector<int>{0x13})) << c.what;
            EXPECT_EQ(pileCodes(f, 9), (std::vector<int>{0x12})) << c.what;
            tapAt(f, slotPoint(f, c.slot));
        }
        f.step(kTurnTime);
        EXPECT_FALSE(choicePromptShown(f)) << c.what;
        EXPECT_EQ(capturedCodes(f.scene(), human ? 0 : 1), sorted({0x14, c.taken})) << c.what;
        const int other = c.taken == 0x13 ? 0x12 : 0x13;
        EXPECT_EQ(pileCodes(f, other == 0x13 ? 0 : 9), (std::vector<int>{other})) << c.what;
    }
}

// While the player chooses between two piles, the prompt's band lies over
// none of what the choice is read from: the table's cards, both sides'
// captured cards and plates, and the status labels; on a phone, a tall
// phone, a tablet and a landscape window.
TEST(TurnFlow, TheChoicePromptCoversNothingThePlayerReads) {
    for (const auto& [w, h] : {std::pair{1242, 2208}, std::pair{720, 1600}, std::pair{1536, 2048},
                               std::pair{1600, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        GameFixture f(13, {}, w, h);
        arrangeTable(f, {.hand0 = {0x14, 0x92}, .hand1 = {0xC2, 0xC3}, .piles = {{0, {0x13}}, {9, {0x12}}, {3, {0x51}}},
                         .captured0 = {0x11, 0x31, 0x21, 0x22, 0x23, 0x43, 0x44}, .captured1 = {0x81, 0x61, 0x62, 0x63},
                         .draws = {0xA1}});
        tapAt(f, handPoint(f, 0x14));
        tapAt(f, handPoint(f, 0x14));
        ASSERT_TRUE(choicePromptShown(f));
        play::MainScene& s = f.scene();
        const table::TableLayout& l = s.layout();
        const engine::PixelRect band = s.view().imgTextSelect().rect()->screenBounds();
        const auto covers = [&band](engine::PixelRect r) {
            return band.x < r.x + r.w && r.x < band.x + band.w && band.y < r.y + r.h && r.y < band.y + band.h;
        };
        const auto cardRect = [&l](Vec3 at, float halfW, float halfH) {
            const engine::Vec2 a = l.worldToScreen({at.x - halfW, at.y + halfH, 0});
            const engine::Vec2 b = l.worldToScreen({at.x + halfW, at.y - halfH, 0});
            return engine::PixelRect{a.x, a.y, b.x - a.x, b.y - a.y};
        };
        for (int k = 0; k <= table::TableLayout::kSlotCount; ++k)
            for (const play::Card* c : f.scene().pileCards(k)) {
                const Vec3 at = c->node().worldPosition();
                EXPECT_FALSE(covers(cardRect(at, l.deskCardWidth() / 2, l.deskCardHeight() / 2))) << "table card " << c->value;
            }
        for (const rules::CardCode code : rules::kDeck) {
            const table::CardPlace at = table::placeOf(code, s.match(), l);
            if (at.rest != table::Rest::captured) continue;
            EXPECT_FALSE(covers(cardRect(at.position, l.cardWidth / 2, l.cardHeight / 2))) << "captured card " << code;
        }
        for (int p = 0; p < 2; ++p) {
            for (int slot = 0; slot < rules::kYakuCount; ++slot) {
                if (!s.gains().plateVisible(p, slot)) continue;
                const engine::Node& plate = *s.gains().plate(p, slot);
                EXPECT_FALSE(covers(cardRect(plate.worldPosition(), plate.sprite()->size.x * plate.localScale.x / 2,
                                             plate.sprite()->size.y * plate.localScale.y / 2)))
                    << "plate " << slot << " of side " << p;
            }
        }
        for (const engine::Label* label : {&s.view().textSelfWin(), &s.view().textMonth(), &s.view().textFouth(),
                                           &s.view().textOtherName()})
            EXPECT_FALSE(covers(label->node().rect()->screenBounds())) << label->text();
    }
}

TEST(TurnFlow, ATapOffTheHighlightedPilesPlaysNothing) {
    // A pile of another month, and the felt between piles, leave the raised card raised.
    GameFixture f(13);
    arrangeTable(f, {.hand0 = {0x14, 0x92}, .hand1 = {0xC2, 0xC3}, .piles = {{0, {0x13}}, {9, {0x12}}, {3, {0x51}}},
                     .draws = {0xA1}});
    tapAt(f, handPoint(f, 0x14));
    ASSERT_TRUE(f.scene().cardOf(0x14).clickUp);
    tapAt(f, slotPoint(f, 3));
    EXPECT_TRUE(f.scene().match().player(0).holdsInHand(0x14));
    EXPECT_TRUE(f.turns().human().canOut);
    EXPECT_FALSE(choicePromptShown(f));
}

TEST(TurnFlow, TheAutoplayChoosesBetweenTwoPilesAsTheNormalComputer) {
    // A plain card and a ribbon of the played card's month, either way round
    // on the table: the autoplay takes the ribbon as the Normal computer
    // would, wherever its raised card happens to be.
    const std::pair<int, int> layouts[] = {{0x13, 0x12}, {0x12, 0x13}};  // slot 0, slot 9
    for (const auto& [first, ninth] : layouts) {
        GameFixture f(13);
        f.game->setAutoplay(true);
        arrangeTable(f, {.hand0 = {0x14, 0x92}, .hand1 = {0xC2, 0xC3},
                         .piles = {{0, {first}}, {9, {ninth}}}, .draws = {0xA1}});
        f.step(kTurnTime + 1.0);
        EXPECT_EQ(capturedCodes(f.scene(), 0), (std::vector<int>{0x12, 0x14})) << "slot 0 held " << first;
        EXPECT_EQ(pileCodes(f, first == 0x13 ? 0 : 9), (std::vector<int>{0x13}));
    }
}

TEST(TurnFlow, TheDrawnCardNeverJoinsThePairJustMade) {
    GameFixture f(14);
    arrangeTable(f, {.hand0 = {0x11, 0x92}, .hand1 = {0xC2, 0xC3}, .piles = {{0, {0x12}}, {1, {0x21}}},
                     .draws = {0x13}});
    humanPlays(f, 0x11);
    f.step(1.0);
    EXPECT_EQ(pileCodes(f, 2), (std::vector<int>{0x13})) << "laid on a free slot";
    f.step(kTurnTime);
    EXPECT_EQ(capturedCodes(f.scene(), 0), (std::vector<int>{0x11, 0x12}));
    EXPECT_EQ(pileCodes(f, 2), (std::vector<int>{0x13})) << "still on the table for a later play";
}

TEST(TurnFlow, TheHumanChoosesBetweenTwoPilesForTheDrawnCard) {
    GameFixture f(15);
    arrangeTable(f, {.hand0 = {0x51, 0x92}, .hand1 = {0xC2, 0xC3}, .piles = {{0, {0x11}}, {3, {0x21}}, {6, {0x12}}},
                     .draws = {0x13}});
    humanPlays(f, 0x51);
    f.step(1.0);
    play::MainScene& s = f.scene();
    EXPECT_EQ(s.view().textQinSelect().text(), "Choose the card to take");
    EXPECT_EQ(f.turns().human().selCardList.size(), 2u);
    EXPECT_FLOAT_EQ(s.cardOf(0x21).front().sprite()->color.r, 0.34f) << "other table cards are greyed";
    EXPECT_FLOAT_EQ(s.cardOf(0x11).front().sprite()->color.r, 1.0f);
    f.step(10.0);  // the flow waits for the tap, however long it takes
    EXPECT_EQ(s.shown().activeSeat(), 0);
    EXPECT_TRUE(s.match().player(0).point.empty() && s.match().player(0).skin.empty());

    f.panelShown = true;  // a tap while a panel is open does nothing
    f.touch(engine::PointerPhase::Began, s.cardOf(0x12).node().worldPosition());
    f.touch(engine::PointerPhase::Ended, s.cardOf(0x12).node().worldPosition());
    f.step(1.0);
    EXPECT_EQ(f.turns().human().selCardList.size(), 2u);
    f.panelShown = false;
    f.touch(engine::PointerPhase::Began, s.cardOf(0x12).node().worldPosition());
    f.touch(engine::PointerPhase::Ended, s.cardOf(0x12).node().worldPosition());
    f.step(kTurnTime);
    EXPECT_EQ(capturedCodes(s, 0), (std::vector<int>{0x12, 0x13}));
    EXPECT_EQ(pileCodes(f, 0), (std::vector<int>{0x11}));
    EXPECT_EQ(s.shown().activeSeat(), 1);
}

}  // namespace
}  // namespace koikoi::test

namespace koikoi::test {
namespace {

TEST(TurnFlow, ACardInTheOverflowPlaceIsAPileLikeAnyOther) {
    // Sixteen piles: the played 0x13 pairs slot 0, and the drawn 0x12, of the
    // same month, may not join that pair, so it opens the overflow place.
    GameFixture f(16);
    std::vector<std::pair<int, std::vector<int>>> piles = {{0, {0x11}}};
    const int others[] = {0x21, 0x31, 0x41, 0x51, 0x61, 0x71, 0x81, 0x91, 0xA1, 0xB1, 0xC1, 0x22, 0x32, 0x42, 0x52};
    for (int k = 0; k < 15; ++k) piles.push_back({k + 1, {others[k]}});
    arrangeTable(f, {.hand0 = {0x13, 0x14}, .hand1 = {0x63, 0xC3}, .piles = piles, .draws = {0x12, 0x83, 0x93}});
    play::MainScene& s = f.scene();
    humanPlays(f, 0x13);
    f.step(1.0);
    EXPECT_EQ(s.pileCards(rules::kOverflowPile).size(), 1u) << "the drawn card had no free slot";
    f.step(kTurnTime);
    EXPECT_EQ(capturedCodes(s, 0), (std::vector<int>{0x11, 0x13}));
    EXPECT_TRUE(s.pileCards(rules::kOverflowPile).empty()) << "it moved into the slot the capture freed";
    EXPECT_EQ(pileCodes(f, 0), (std::vector<int>{0x12}));
    EXPECT_NEAR(s.cardOf(0x12).node().worldPosition().x, slotPoint(f, 0).x, 1e-4f) << "and lies there";
    EXPECT_NEAR(s.cardOf(0x12).node().worldPosition().y, slotPoint(f, 0).y, 1e-4f);

    // The computer's turn, then the fourth card of the month takes it.
    ASSERT_TRUE(f.stepUntil([&] { return s.shown().activeSeat() == 0 && f.turns().human().canOut; }, 10));
    humanPlays(f, 0x14);
    f.step(kTurnTime);
    EXPECT_EQ(capturedCodes(s, 0), (std::vector<int>{0x11, 0x12, 0x13, 0x14, 0x91, 0x93}));
    EXPECT_TRUE(pileCodes(f, 0).empty());
}

}  // namespace
}  // namespace koikoi::test

namespace koikoi::test {
namespace {

TEST(TurnFlow, TheTurnLightShowsWhoseTurnItIs) {
    GameFixture f(17);
    arrangeTable(f, {.hand0 = {0x51, 0x92}, .hand1 = {0xC2, 0xC3}, .piles = {{0, {0x11}}}, .draws = {0xA1, 0xB1}});
    const engine::Node& light = f.scene().view().imageLight();
    f.step(0.3);
    EXPECT_GT(light.image()->color.a, 0.5f) << "the light is seen";
    const float half = static_cast<float>(f.engine.screenHeight() / 2 - f.engine.screenWidth() / 2);
    EXPECT_FLOAT_EQ(light.localPosition.y, -half) << "over the player's side for the player's turn";
    humanPlays(f, 0x51);
    ASSERT_TRUE(f.stepUntil([&] { return f.scene().shown().activeSeat() == 1; }, 10));
    f.step(0.3);
    EXPECT_FLOAT_EQ(light.localPosition.y, half) << "over the computer's side for its turn";
}

TEST(TurnFlow, WhoseTurnIsSaidAndLitWithCardHintsOff) {
    GameFixture f(17, [](storage::MemoryPrefs& p) { storage::writeBoolSetting(p, storage::kCardTipEnable, false); });
    // 0x51 matches a table card: with the hints on it would glow.
    arrangeTable(f, {.hand0 = {0x51, 0x92}, .hand1 = {0xC2, 0xC3}, .piles = {{0, {0x11}}, {1, {0x52}}},
                     .draws = {0xA1, 0xB1}});
    const table::TableView& v = f.scene().view();
    const auto lit = [](const engine::Label& name) { return name.color.b < 0.5f; };  // gold, not white
    f.step(0.3);
    for (play::Card* card : f.scene().handCards(0)) EXPECT_EQ(card->outValue(), 0) << "no card hint is on";
    EXPECT_EQ(v.turnShown(), 0);
    EXPECT_TRUE(lit(v.textFouth())) << "the player's name is lit";
    EXPECT_FALSE(lit(v.textOtherName()));
    EXPECT_EQ(v.textTurn().text(), "Your turn");
    f.step(1.5);
    EXPECT_EQ(v.textTurn().text(), "Your turn") << "while the turn lasts";
    EXPECT_TRUE(lit(v.textFouth()));
    humanPlays(f, 0x51);
    ASSERT_TRUE(f.stepUntil([&] { return f.scene().shown().activeSeat() == 1; }, 10));
    f.step(0.1);
    EXPECT_EQ(v.turnShown(), 1);
    EXPECT_TRUE(lit(v.textOtherName())) << "the computer's name is lit";
    EXPECT_FALSE(lit(v.textFouth()));
    EXPECT_EQ(v.textTurn().text(), "Opponent's turn");
}

}  // namespace
}  // namespace koikoi::test
