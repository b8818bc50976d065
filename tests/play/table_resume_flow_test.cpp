// The table's decision points and a match resumed from one: every wait for
// the human (and every booked round) hands out the match, and a table
// resumed from that match lays its cards out where they lie and plays on
// exactly as the uninterrupted table did.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "play/match_fixture.h"
#include "rules/MatchText.h"
#include "storage/Keys.h"
#include "table/HandFan.h"
#include "table/TableLayout.h"

namespace koikoi::test {
namespace {

struct SavedPoint {
    rules::Phase phase;
    int actor = 0;
    std::string saved;    // the match's saved text at the point
    size_t logAt = 0;     // the log's length then
};

// A whole autoplay match of `seed`, with every decision point kept.
std::vector<SavedPoint> playRecorded(GameFixture& f) {
    std::vector<SavedPoint> points;
    f.game->onDecisionPoint = [&](const rules::Match& m) {
        points.push_back({m.phase(), m.actor(), rules::writeMatchText(m), f.log.str().size()});
    };
    f.game->setAutoplay(true);
    f.game->autoRematch = false;
    f.game->match().onLoaded();
    EXPECT_TRUE(f.stepUntil([&] { return f.game->matchesFinished == 1; }, 3600, 0.05));
    f.game->onDecisionPoint = nullptr;
    return points;
}

std::string withoutTimes(const std::string& log) {
    static const std::regex time("\"t\":[0-9.]+,");
    return std::regex_replace(log, time, "");
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

rules::Match readSaved(const SavedPoint& point) {
    const rules::MatchTextRead read = rules::readMatchText(point.saved);
    EXPECT_TRUE(read.match) << read.error;
    return read.match ? *read.match : rules::Match{};
}

// The first point of `phase` where the human decides (a sheet for roundOver).
const SavedPoint* firstOf(const std::vector<SavedPoint>& points, rules::Phase phase) {
    for (const SavedPoint& p : points)
        if (p.phase == phase && (p.actor == 0 || phase == rules::Phase::roundOver)) return &p;
    return nullptr;
}

constexpr std::uint64_t kSeeds[] = {3, 11, 27};

TEST(DecisionPoint, EachWaitForTheHumanAndEachBookedRoundHandsOutTheMatch) {
    for (std::uint64_t seed : kSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameFixture f(seed);
        const std::vector<SavedPoint> points = playRecorded(f);
        const std::string log = f.log.str();
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points.front().phase, rules::Phase::dealerPick);
        size_t plays = 0, questions = 0, choices = 0, sheets = 0;
        for (const SavedPoint& p : points) {
            if (p.phase == rules::Phase::play || p.phase == rules::Phase::choosePile || p.phase == rules::Phase::koikoi) {
                EXPECT_EQ(p.actor, 0) << "the table never waits on the computer's decisions";
            }
            plays += p.phase == rules::Phase::play;
            questions += p.phase == rules::Phase::koikoi;
            choices += p.phase == rules::Phase::choosePile;
            sheets += p.phase == rules::Phase::roundOver || p.phase == rules::Phase::matchOver;
            EXPECT_EQ(readSaved(p).phase(), p.phase) << "the saved text reads back as it was";
        }
        EXPECT_EQ(plays, count(log, "\"event\":\"play\",\"player\":0"));
        EXPECT_EQ(questions, count(log, "\"event\":\"koikoi_question\",\"player\":0"));
        // A choice of two piles is either a played card's (a point before the
        // play's line) or a drawn card's; there are never more than the plays and draws.
        EXPECT_LE(choices, 2 * plays);
        // Each round once, when it is booked (its sheet's button waits on that match).
        EXPECT_EQ(sheets, count(log, "\"event\":\"round_end\""));
    }
}

TEST(TableResume, AMatchSavedAtAnyDecisionPointPlaysOnAsTheUninterruptedTable) {
    std::set<rules::Phase> covered;
    for (std::uint64_t seed : kSeeds) {
        GameFixture whole(seed);
        const std::vector<SavedPoint> points = playRecorded(whole);
        const std::string log = whole.log.str();
        for (const SavedPoint& saved : points) {
            const SavedPoint* point = &saved;
            covered.insert(point->phase);
            SCOPED_TRACE("seed " + std::to_string(seed) + ", point " + std::to_string(point - points.data()) +
                         " (" + rules::phaseName(point->phase) + ")");
            // Another seed: the random source the match goes on with is the saved one.
            GameFixture resumed(seed + 1000);
            resumed.game->setAutoplay(true);
            resumed.game->autoRematch = false;
            ASSERT_TRUE(resumed.game->resume(readSaved(*point)));
            ASSERT_TRUE(resumed.stepUntil([&] { return resumed.game->matchesFinished == 1; }, 3600, 0.05));
            // The log cut at the point, joined to the resumed one, is the
            // whole log: every round's lines once (a booked round's end line
            // comes after its point, when the resumed sheet shows the total).
            EXPECT_EQ(withoutTimes(log.substr(0, point->logAt) + resumed.log.str()), withoutTimes(log));
        }
    }
    for (rules::Phase phase : {rules::Phase::dealerPick, rules::Phase::play, rules::Phase::choosePile,
                               rules::Phase::koikoi, rules::Phase::roundOver})
        EXPECT_TRUE(covered.count(phase)) << "no point of phase " << rules::phaseName(phase);
}

TEST(TableResume, AMasterMatchResumedPlaysOnAsTheUninterruptedTable) {
    // Master's search draws its seed from the saved match and thinks over
    // frames; the resumed table still makes the same moves.
    const auto master = [](storage::MemoryPrefs& p) { p.setText(storage::kComputerLevel, "3"); };
    // The whole playout budget however slow the machine (a sanitized build on
    // a busy one hits the table's time cap, and the move then depends on the
    // playouts reached): both tables make the simulator's moves.
    const auto wholeBudget = [](GameFixture& f) {
        f.turns().computer().thinking().setSearchLimit(std::chrono::microseconds::zero());
    };
    GameFixture whole(61, master);
    wholeBudget(whole);
    const std::vector<SavedPoint> points = playRecorded(whole);
    const std::string log = whole.log.str();
    ASSERT_GT(points.size(), 20u);
    for (size_t i = 1; i < points.size(); i += 4) {
        if (points[i].phase == rules::Phase::roundOver) continue;
        SCOPED_TRACE("point " + std::to_string(i) + " (" + rules::phaseName(points[i].phase) + ")");
        GameFixture resumed(1061);
        wholeBudget(resumed);
        resumed.game->setAutoplay(true);
        resumed.game->autoRematch = false;
        ASSERT_TRUE(resumed.game->resume(readSaved(points[i])));
        ASSERT_TRUE(resumed.stepUntil([&] { return resumed.game->matchesFinished == 1; }, 3600, 0.05));
        EXPECT_EQ(withoutTimes(resumed.log.str()), withoutTimes(log.substr(points[i].logAt)));
    }
}

TEST(TableResume, LaysTheCardsWhereTheyLieAndWaitsForTheHuman) {
    GameFixture whole(11);
    const std::vector<SavedPoint> points = playRecorded(whole);
    // A hand card to play in a later round, after some captures.
    const SavedPoint* point = nullptr;
    for (const SavedPoint& p : points)
        if (p.phase == rules::Phase::play && readSaved(p).round() >= 2 && readSaved(p).stockCount() < 16) point = &p;
    ASSERT_NE(point, nullptr);
    const rules::Match saved = readSaved(*point);

    GameFixture f(5);
    int waits = 0;
    f.game->onDecisionPoint = [&](const rules::Match& m) {
        waits += 1;
        EXPECT_EQ(rules::writeMatchText(m), point->saved);
    };
    ASSERT_TRUE(f.game->resume(saved));
    f.frame();
    play::MainScene& s = f.scene();
    EXPECT_EQ(waits, 1) << "the resumed table waits for the human's card at once";
    EXPECT_TRUE(f.turns().human().canOut);
    EXPECT_EQ(f.log.str().find("\"deal\""), std::string::npos) << "no deal is replayed";
    const table::TableLayout& l = s.layout();
    const auto near = [](engine::Vec3 a, engine::Vec3 b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    };
    for (int k = 0; k <= rules::kOverflow; ++k) {
        const std::vector<rules::CardCode>& pile = saved.table()[static_cast<size_t>(k)];
        const engine::Vec2 at = l.deskPlace(k);
        for (size_t i = 0; i < pile.size(); ++i) {
            const play::Card& card = s.cardOf(pile[i]);
            EXPECT_FALSE(card.isBack);
            EXPECT_TRUE(near(card.node().worldPosition(),
                             table::TableLayout::pileStackPosition(engine::Vec3{at.x, at.y, 0}, static_cast<int>(i))))
                << "pile " << k << " card " << i;
        }
    }
    const std::span<const rules::CardCode> stock = saved.stock();
    for (size_t i = 0; i < stock.size(); ++i) {
        const play::Card& card = s.cardOf(stock[i]);
        EXPECT_TRUE(card.isBack);
        EXPECT_TRUE(near(card.node().worldPosition(), l.stockPosition(static_cast<int>(i))));
    }
    EXPECT_EQ(s.view().textSelfWin().text(), s.roundLabel(saved.round()));
    ASSERT_GT(saved.player(0).earn + saved.player(1).earn, 0.0f) << "a round was scored before";
    for (int p = 0; p < 2; ++p) {
        const engine::Label& label = p == 0 ? f.game->score().textSelfMoney() : f.game->score().textOtherMoney();
        EXPECT_EQ(label.text(), std::to_string(std::lround(saved.player(p).earn)) + "pt");
    }

    // The hands lie in their fans at once, the human's face up; nothing moves.
    const engine::Vec3 firstHandCard = s.handCards(0).front()->node().worldPosition();
    for (int p = 0; p < 2; ++p) {
        const std::vector<play::Card*> hand = s.handCards(p);
        ASSERT_EQ(hand.size(), saved.player(p).hand.size());
        const table::HandFan fan{&l, p, static_cast<int>(hand.size())};
        for (size_t i = 0; i < hand.size(); ++i) {
            EXPECT_TRUE(near(hand[i]->node().worldPosition(), fan.getHandCardPosition(static_cast<int>(i))));
            EXPECT_EQ(hand[i]->showsFace(), p == 0) << "seat " << p << " card " << i;
        }
    }
    f.step(1.0);
    EXPECT_TRUE(near(s.handCards(0).front()->node().worldPosition(), firstHandCard));
}

TEST(TableResume, APendingQuestionIsAskedAgainAndAnEndedMatchIsRefused) {
    GameFixture whole(3);
    const std::vector<SavedPoint> points = playRecorded(whole);
    const SavedPoint* question = firstOf(points, rules::Phase::koikoi);
    ASSERT_NE(question, nullptr);

    GameFixture f(4);
    ASSERT_TRUE(f.game->resume(readSaved(*question)));
    f.frame();
    EXPECT_TRUE(f.goStopShown) << "the koi-koi question is open again";
    f.answerGoStop(false);
    EXPECT_TRUE(f.stepUntil([&] { return f.game->roundEnd().sheetShown; }, 30));
    EXPECT_NE(f.log.str().find("\"answer\":\"stop\""), std::string::npos);

    // The finished match: refused, and the table it was offered to plays on.
    rules::Match ended = whole.scene().match();
    ASSERT_EQ(ended.phase(), rules::Phase::matchOver);
    const std::string before = rules::writeMatchText(f.scene().match());
    EXPECT_FALSE(f.game->resume(ended));
    EXPECT_EQ(rules::writeMatchText(f.scene().match()), before);
}

}  // namespace
}  // namespace koikoi::test
