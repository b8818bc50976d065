// Master decides only from what its seat can see, always makes a legal move,
// and values the match as a chance of winning it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "rules/arranged_match.h"
#include "rules/Autoplay.h"
#include "rules/MasterSearch.h"
#include "rules/MatchText.h"

namespace koikoi::rules {
namespace {

using rules::Match;
using rules::Phase;

// A small budget: the tests check what is decided from what, not strength.
constexpr MasterOptions kQuick{.playouts = 48, .minSamples = 6};

// The phases in which these tests ask Master for a choice. The others, such as the dealer pick,
// are advanced by rules::decide.
bool decisionPhase(Phase phase) {
    return phase == Phase::play || phase == Phase::choosePile || phase == Phase::koikoi;
}

// The same match with the cards `seat` cannot see (the other hand and the
// stock) relabelled by a random permutation of themselves, written through
// the saved text so nothing of the observation is used to build it.
Match withHiddenCardsPermuted(const Match& match, int seat, base::Random& random) {
    std::vector<CardCode> unseen = rules::observe(match, seat).unseen();
    std::vector<CardCode> image = unseen;
    for (size_t i = image.size(); i > 1; --i)
        std::swap(image[i - 1], image[static_cast<size_t>(random.range(0, static_cast<int>(i)))]);
    std::istringstream in(rules::writeMatchText(match));
    std::string out, line;
    const std::string otherHand = "hand " + std::to_string(1 - seat);
    while (std::getline(in, line)) {
        if (line.rfind("deck ", 0) == 0 || line.rfind(otherHand, 0) == 0) {
            std::istringstream words(line);
            std::string word, rewritten;
            while (words >> word) {
                if (word.rfind("0x", 0) == 0) {
                    const auto code = static_cast<CardCode>(std::stoi(word, nullptr, 16));
                    const auto at = std::find(unseen.begin(), unseen.end(), code);
                    if (at != unseen.end()) {
                        std::ostringstream hex;
                        hex << "0x" << std::uppercase << std::hex
                            << static_cast<int>(image[static_cast<size_t>(at - unseen.begin())]);
                        word = hex.str();
                    }
                }
                rewritten += (rewritten.empty() ? "" : " ") + word;
            }
            line = rewritten;
        }
        out += line + "\n";
    }
    rules::MatchTextRead read = rules::readMatchText(out);
    EXPECT_TRUE(read.match) << read.error;
    return read.match ? *read.match : match;
}

TEST(MasterSearch, DecisionsDoNotChangeWhenTheHiddenCardsArePermuted) {
    int compared = 0, hiddenDiffered = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Match m(seed);
        rules::HouseRules rules;
        rules.rounds = 2;
        m.newMatch(rules, kHardLevel);
        base::Random permute(seed * 31);
        while (m.phase() != Phase::matchOver) {
            const int seat = m.actor();
            if (seat >= 0 && decisionPhase(m.phase())) {
                const Match other = withHiddenCardsPermuted(m, seat, permute);
                hiddenDiffered += other.player(1 - seat).hand != m.player(1 - seat).hand;
                const std::uint64_t searchSeed = seed * 1000 + static_cast<std::uint64_t>(compared);
                EXPECT_EQ(masterDecide(rules::observe(m, seat), searchSeed, kQuick),
                          masterDecide(rules::observe(other, seat), searchSeed, kQuick))
                    << rules::writeMatchText(m);
                ++compared;
            }
            rules::decide(m, {kHardLevel, kHardLevel});
        }
    }
    EXPECT_GT(compared, 60);
    EXPECT_GT(hiddenDiffered, compared / 2);
}

TEST(MasterSearch, EveryDecisionOfThousandsIsLegal) {
    int decisions = 0;
    for (std::uint64_t seed = 1; decisions < 3000; ++seed) {
        Match m(seed);
        rules::HouseRules rules;
        rules.rounds = 1 + static_cast<int>(seed % 3);
        rules.jianJiu = seed % 2 == 0;
        rules.koiDouble = seed % 3 != 0;
        m.newMatch(rules, kMasterLevel);
        while (m.phase() != Phase::matchOver) {
            const int seat = m.actor();
            if (seat >= 0 && decisionPhase(m.phase())) {
                const rules::Observation view = rules::observe(m, seat);
                const MasterChoice choice =
                    masterDecide(view, seed + static_cast<std::uint64_t>(decisions),
                                 {.playouts = 12, .minSamples = 2});
                ASSERT_EQ(choice.phase, m.phase());
                if (choice.phase == Phase::play) {
                    const auto& hand = m.player(seat).hand;
                    ASSERT_NE(std::find(hand.begin(), hand.end(), choice.card), hand.end());
                }
                if (choice.phase == Phase::choosePile) {
                    const auto& piles = m.pendingChoice().piles;
                    ASSERT_TRUE(choice.pile == piles[0] || choice.pile == piles[1]);
                }
                ASSERT_TRUE(applyChoice(m, choice)) << rules::writeMatchText(m);
                ++decisions;
            } else {
                ASSERT_TRUE(rules::decide(m, {kMasterLevel, kMasterLevel}));
            }
        }
    }
}

TEST(MasterSearch, SearchIsRepeatableAndCanBeSliced) {
    Match m(12);
    rules::HouseRules rules;
    m.newMatch(rules, kHardLevel);
    rules::decide(m, {kHardLevel, kHardLevel});  // the dealer pick
    while (m.phase() != Phase::play || m.player(m.actor()).hand.size() < 8)
        rules::decide(m, {kHardLevel, kHardLevel});
    const rules::Observation view = rules::observe(m, m.actor());
    MasterSearch whole(view, 77, kQuick), sliced(view, 77, kQuick);
    whole.step(whole.dealsWanted());
    while (!sliced.step(1)) {
    }
    EXPECT_EQ(whole.candidates().size(), 8u);
    EXPECT_EQ(whole.dealsDone(), kQuick.minSamples);
    EXPECT_EQ(whole.means(), sliced.means());
    EXPECT_EQ(whole.best(), sliced.best());
}

TEST(MasterSearch, ASearchRunInSlicesPlaysTheMatchDecidePlays) {
    // The table runs Master a slice a frame; the simulator all at once.
    Match m(31);
    rules::HouseRules rules;
    rules.rounds = 3;
    m.newMatch(rules, kMasterLevel);
    const rules::SeatLevels levels = {kNormalLevel, kMasterLevel};
    int sliced = 0;
    while (m.phase() != Phase::matchOver) {
        if (!decisionPhase(m.phase()) || m.actor() != 1) {
            ASSERT_TRUE(rules::decide(m, levels, kQuick));
            continue;
        }
        Match inSlices = m;
        MasterSearch search = rules::beginMasterSearch(inSlices, kQuick);
        int slices = 1;
        while (!search.stepPlayouts(7)) ++slices;
        ASSERT_TRUE(applyChoice(inSlices, search.best()));
        ASSERT_TRUE(rules::decide(m, levels, kQuick));
        ASSERT_EQ(rules::writeMatchText(inSlices), rules::writeMatchText(m));
        if (slices > 1) ++sliced;
    }
    EXPECT_GT(sliced, 10);
}

// Seat `asked` has three lights (6 points when it stops, with no calls) and
// is asked koi-koi in round `round` of `rounds`, `lead` points up on the
// other seat.
Match askedWithThreeLights(int asked, int round, int rounds, float lead) {
    Match base(5);
    rules::HouseRules rules;
    rules.rounds = rounds;
    base.newMatch(rules, kMasterLevel);
    base.pickDealerCard(0);
    std::vector<int> three = {0x11, 0x31, 0x81, 0x12, 0x22}, plain = {0x13, 0x23};
    Match m = test::arrangedMatch(base, {.hand0 = {0x42, 0x43, 0x52, 0x53},
                                         .hand1 = {0x62, 0x63, 0x72, 0x73},
                                         .piles = {{0, {0x94}}, {1, {0xA4}}, {2, {0xB4}}},
                                         .captured0 = asked == 0 ? three : plain,
                                         .captured1 = asked == 1 ? three : plain,
                                         .draws = {},
                                         .first = asked,
                                         .dealer = 0,
                                         .phase = Phase::koikoi});
    std::string text = rules::writeMatchText(m);
    text = test::withLine(text, "round", "round " + std::to_string(round));
    text = test::withLine(text, "earn " + std::to_string(asked),
                          "earn " + std::to_string(asked) + " " + std::to_string(20 + lead));
    text = test::withLine(text, "earn " + std::to_string(1 - asked),
                          "earn " + std::to_string(1 - asked) + " 20");
    rules::MatchTextRead read = rules::readMatchText(text);
    EXPECT_TRUE(read.match) << read.error << text;
    return read.match ? *read.match : m;
}

TEST(MasterSearch, StopsWhereStoppingWinsTheMatch) {
    struct Row {
        int asked, round, rounds;
        float lead;
        bool stopWins;
    } rows[] = {
        {0, 3, 3, 0, true},    // the last round, level: the points win it
        {1, 1, 1, -5, true},   // five behind, six to take
        {1, 3, 3, -6, true},   // a tie goes to seat 1
        {0, 3, 3, -6, false},  // and so not to seat 0
        {0, 12, 12, -9, false},  // six points are not enough
        {0, 2, 3, 30, false},  // far ahead, but a round is still to play
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "seat " << r.asked << " round " << r.round << "/"
                                        << r.rounds << " lead " << r.lead);
        Match m = askedWithThreeLights(r.asked, r.round, r.rounds, r.lead);
        ASSERT_EQ(m.phase(), Phase::koikoi);
        ASSERT_EQ(m.actor(), r.asked);
        const rules::Observation view = rules::observe(m, r.asked);
        EXPECT_EQ(stoppingWinsTheMatch(view), r.stopWins);
        // Master weighs playing on only where stopping does not settle it.
        MasterSearch search(view, 9, kQuick);
        EXPECT_EQ(search.candidates().size(), r.stopWins ? 1u : 2u);
        if (!r.stopWins) continue;
        ASSERT_TRUE(rules::decide(m, {kMasterLevel, kMasterLevel}, kQuick));
        EXPECT_EQ(m.roundEndCause(), rules::RoundEndCause::stop);
        EXPECT_EQ(m.lastResult().winner, r.asked);
    }
}

// The lead is seen from the seat asked about: seat 1 with -1 and no rounds left has lost.
// roundsLeft does not include the round just finished.
TEST(MasterSearch, MatchWinChanceWeighsTheLeadAgainstTheRoundsLeft) {
    struct Row {
        double lead;
        int roundsLeft, seat;
        double low, high;
    } rows[] = {
        {1, 0, 0, 1, 1},  // the last round: any lead wins
        {0, 0, 0, 0, 0},  // a tie goes to seat 1
        {0, 0, 1, 1, 1},       {-1, 0, 1, 0, 0},
        {0, 6, 0, 0.45, 0.5},  // level early on, a hair under half for seat 0
        {6, 1, 0, 0.7, 0.8},   // six up with one round to go
        {6, 11, 0, 0.55, 0.62},  // the same lead matters less with more to play
        {-30, 2, 1, 0, 0.01},
    };
    // Both bounds are inclusive, so a row whose low and high are equal demands exactly that value.
    for (const Row& r : rows) {
        const double p = matchWinChance(r.lead, r.roundsLeft, r.seat);
        EXPECT_GE(p, r.low) << r.lead << " " << r.roundsLeft;
        EXPECT_LE(p, r.high) << r.lead << " " << r.roundsLeft;
    }
}

}  // namespace
}  // namespace koikoi::rules
