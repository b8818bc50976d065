// The match model on its own: every card in one place after every command,
// commands that do not fit refused, copies that play on by themselves, and
// the saved text that restores a match exactly or says what is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "rules/Autoplay.h"
#include "rules/GameLog.h"
#include "rules/MatchLog.h"
#include "rules/MatchText.h"

namespace koikoi::rules {
namespace {

using rules::CardCode;

// Every card exactly once: stock, hands, captured piles, table, pending choice.
void expectEveryCardOnce(const Match& m) {
    // One counter for each value from 0 to 255, so a card code such as 0xC4 can index the array
    // directly.
    std::array<int, 256> seen{};
    auto add = [&seen](std::span<const CardCode> list) {
        for (CardCode c : list) seen[static_cast<size_t>(c)] += 1;
    };
    add(m.stock());
    for (const rules::Player& p : m.players()) {
        add(p.hand);
        add(p.light);
        add(p.strip);
        add(p.skin);
        add(p.point);
    }
    for (const rules::Pile& pile : m.table()) add(pile);
    // While a pile is being chosen, the card that waits is in none of the lists above. Without
    // this step it would count as zero and look lost.
    if (m.phase() == Phase::choosePile) seen[static_cast<size_t>(m.pendingChoice().card)] += 1;
    // Going over the deck rather than the counters catches both faults: a lost card counts 0 and a
    // doubled one 2. ASSERT leaves only this helper, so a caller in a loop has to look for the
    // fatal failure itself.
    for (CardCode c : rules::kDeck)
        ASSERT_EQ(seen[static_cast<size_t>(c)], 1) << rules::cardText(c);
}

// The differing divisors make the switches change out of step, so a run of variants mixes them.
// Variant 0 has only sevenPointDouble off; variant 37 has only sevenPointDouble on.
rules::HouseRules rulesFor(int variant) {
    rules::HouseRules r;
    r.rounds = 12;
    r.jianJiu = variant % 2 == 0;
    r.sevenPointDouble = variant % 3 != 0;
    r.koiDouble = variant % 4 != 1;
    r.handFour = variant % 5 != 2;
    return r;
}

TEST(MatchModel, EveryCardStaysInOnePlaceAndThePhaseFitsTheState) {
    int rounds = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Match m(seed);
        // Nine seeds in a row go through all nine pairs of levels 0 to 2; seed 5, for example,
        // gives {2, 1}.
        const SeatLevels levels = {static_cast<int>(seed % 3), static_cast<int>((seed / 3) % 3)};
        m.newMatch(rulesFor(static_cast<int>(seed)), levels[1]);
        while (m.phase() != Phase::matchOver) {
            expectEveryCardOnce(m);
            // A failed ASSERT in the helper does not end this test, so without the check the loop
            // would play on with a broken match.
            if (::testing::Test::HasFatalFailure()) return;
            const Phase phase = m.phase();
            if (phase == Phase::play || phase == Phase::koikoi) {
                EXPECT_FALSE(m.player(m.activeSeat()).hand.empty());
            }
            // matchOver cannot occur inside the loop, so roundOver is the one phase here in which
            // no seat is to act.
            EXPECT_EQ(m.actor() >= 0, phase != Phase::roundOver);
            if (phase == Phase::roundOver) {
                ++rounds;
                EXPECT_NE(m.roundEndCause(), RoundEndCause::none);
            }
            // decide has to move the match on in each phase, roundOver included. The ASSERT also
            // keeps a refused step from looping forever on the same state.
            ASSERT_TRUE(decide(m, levels)) << phaseName(phase);
        }
        EXPECT_EQ(m.round(), 12);
    }
    // This holds only if each round, the last one included, stops in roundOver for exactly one
    // step.
    EXPECT_EQ(rounds, 40 * 12);
}

TEST(MatchModel, CommandsThatDoNotFitThePhaseChangeNothing) {
    Match m(5);
    EXPECT_FALSE(m.playCard(0x11));  // no match started
    m.newMatch(rulesFor(0), 1);
    ASSERT_EQ(m.phase(), Phase::dealerPick);
    // The saved text stands in for the whole state: a refused command has to leave it equal, not
    // just return false.
    const std::string before = writeMatchText(m);
    EXPECT_FALSE(m.playCard(0x11));
    EXPECT_FALSE(m.answerKoiKoi(true));
    EXPECT_FALSE(m.nextRound());
    // The command fits the phase this time, but the index is refused; index 0 is accepted below.
    EXPECT_FALSE(m.pickDealerCard(2));
    EXPECT_EQ(writeMatchText(m), before);
    ASSERT_TRUE(m.pickDealerCard(0));
    // Play until some seat must choose between two piles.
    while (m.phase() != Phase::choosePile && m.phase() != Phase::matchOver) {
        if (m.phase() == Phase::play) {
            const rules::Player& other = m.player(1 - m.activeSeat());
            const std::string at = writeMatchText(m);
            // A card in the other seat's hand cannot also be in the active seat's, so playing it
            // has to be refused even in the play phase.
            EXPECT_FALSE(m.playCard(other.hand.empty() ? 0x11 : other.hand.front()));
            EXPECT_FALSE(m.choosePile(0));
            EXPECT_EQ(writeMatchText(m), at);
        }
        decide(m, {1, 1});
    }
    // The loop also ends when the match runs out, so this makes sure that a choice really came up.
    ASSERT_EQ(m.phase(), Phase::choosePile);
    const PileChoice choice = m.pendingChoice();
    // Tries each index up to and including kOverflow; only the two piles on offer may be taken.
    for (int pile = 0; pile <= kOverflow; ++pile) {
        if (pile == choice.piles[0] || pile == choice.piles[1]) continue;
        EXPECT_FALSE(m.choosePile(pile)) << pile;
    }
    EXPECT_TRUE(m.choosePile(choice.piles[1]));
}

// Plays to the end and returns the log (times all 0).
std::string playedLog(Match m, const SeatLevels& levels) {
    // The match comes in by value, so the caller's match stays where it is, and the copy gets a
    // listener and a stream of its own.
    std::ostringstream out;
    rules::GameLog log(out);
    MatchLog listener(log);
    m.setListener(&listener);
    playToEnd(m, levels);
    // The final state is added to the log, so two games that differ only in something the log
    // leaves out still compare unequal.
    return out.str() + writeMatchText(m);
}

TEST(MatchModel, ACopyPlaysOnAloneAndAsTheOriginalWould) {
    Match m(11);
    std::ostringstream out;
    rules::GameLog log(out);
    MatchLog listener(log);
    m.setListener(&listener);
    m.newMatch(rulesFor(0), 2);
    for (int i = 0; i < 40; ++i) decide(m, {1, 2});
    // The listener stays attached to m, so if the copy wrote through it, this text would no longer
    // match the stream.
    const std::string logged = out.str();
    const std::string state = writeMatchText(m);

    Match copy = m;
    EXPECT_EQ(copy.listener(), nullptr);  // a copy writes no one's log
    playToEnd(copy, {1, 2});
    EXPECT_EQ(copy.phase(), Phase::matchOver);
    EXPECT_EQ(writeMatchText(m), state);  // the original did not move
    EXPECT_EQ(out.str(), logged);
    // Its players point at each other, not at the original's.
    EXPECT_EQ(copy.player(0).opponent, &copy.player(1));
    // Both calls play on a copy. Equal text means that the random state was copied along with the
    // cards, since the rest of the match depends on it.
    EXPECT_EQ(playedLog(m, {1, 2}), playedLog(Match(m), {1, 2}));
}

TEST(MatchText, RoundTripsAtEveryDecisionAndPlaysOnTheSame) {
    int checked = 0;
    for (std::uint64_t seed : {3u, 8u, 21u}) {
        Match m(seed);
        m.newMatch(rulesFor(static_cast<int>(seed)), static_cast<int>(seed % 3));
        const SeatLevels levels = {1, static_cast<int>(seed % 3)};
        int step = 0;
        while (m.phase() != Phase::matchOver) {
            const std::string text = writeMatchText(m);
            const MatchTextRead read = readMatchText(text);
            ASSERT_TRUE(read.match) << read.error << "\n" << text;
            // Equal text shows that what was written was read back. A value the writer left out
            // would not show here, which is why some states are also played on.
            EXPECT_EQ(writeMatchText(*read.match), text);
            // Now and then, play both on to the end: the same log, the same end.
            if (step++ % 37 == 0) {
                // Runs at steps 0, 37, 74 and so on of each seed. Both matches are passed by
                // value, so m goes on from the same decision afterwards.
                EXPECT_EQ(playedLog(*read.match, levels), playedLog(m, levels)) << "seed " << seed;
                ++checked;
            }
            decide(m, levels);
        }
    }
    EXPECT_GT(checked, 10);
}

// A saved text with one line changed by `edit`.
std::string edited(const std::string& text, const std::string& key, const std::string& line) {
    // Every line that starts with `key` is replaced, so the key has to be long enough to single
    // one out: "pile 1" would also hit "pile 16". If no line matches, the text comes back
    // unchanged.
    std::istringstream in(text);
    std::string out, l;
    while (std::getline(in, l)) out += (l.rfind(key, 0) == 0 ? line : l) + "\n";
    return out;
}

TEST(MatchText, RefusesDamagedOrInconsistentStatesWithTheFault) {
    Match m(4);
    m.newMatch(rulesFor(0), 1);
    while (!(m.phase() == Phase::play && m.round() == 2)) decide(m, {1, 1});
    const std::string good = writeMatchText(m);
    // The unedited text has to be readable, or the refusals below would prove nothing about the
    // edits.
    ASSERT_TRUE(readMatchText(good).match);
    const rules::Player& human = m.player(0);
    // Rebuilds the line as saved, so that cases can add a card or cut one off: the last five
    // characters are a space and a code such as 0x31.
    const std::string hand0 = "hand 0" + [&] {
        std::string s;
        for (CardCode c : human.hand) s += " " + rules::cardText(c);
        return s;
    }();
    const std::string firstHandCard = rules::cardText(human.hand.front());
    const std::string stockTop = rules::cardText(m.stock().back());
    // Moves the active seat's whole hand to pile 16, so each card still has one place and the
    // empty hand is the fault left to find. This relies on pile 16 being empty, as its old line is
    // dropped.
    const std::string activeHandless = edited(
        edited(good, "hand " + std::to_string(m.activeSeat()),
               "hand " + std::to_string(m.activeSeat())),
        "pile 16", "pile 16" + [&] {
            std::string s;
            for (CardCode c : m.player(m.activeSeat()).hand) s += " " + rules::cardText(c);
            return s;
        }());
    // `error` is a fragment of the expected message. The text cut short ends just after a newline,
    // so no half line adds a second fault.
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        {"empty", "", "line 1"},
        {"another file", "koikoi-prefs 1\n", "expected 'koikoi-match'"},
        {"another version", edited(good, "koikoi-match", "koikoi-match 2"), "another version"},
        {"cut short", good.substr(0, good.rfind('\n', good.size() / 2) + 1), "ends before"},
        {"a card missing", edited(good, "hand 0", hand0.substr(0, hand0.size() - 5)), "is missing"},
        {"a card twice", edited(good, "hand 0", hand0 + " " + stockTop), "more than one place"},
        {"not a card", edited(good, "hand 0", hand0 + " 0x15"), "not a card"},
        {"a hand card captured as a light", edited(good, "light 1", "light 1 " + firstHandCard),
         "more than one place"},
        {"an unknown phase", edited(good, "phase", "phase thinking"), "unknown phase"},
        {"a phase that does not fit", edited(good, "phase", "phase roundOver"), "does not fit"},
        {"a turn with an empty hand", activeHandless, "empty hand"},
        {"a choice outside choosePile", edited(good, "choice", "choice 0x11 0 0 1"),
         "pending choice"},
        {"a dead random source", edited(good, "random", "random 0 0 0 0"), "all zero"},
        {"a level out of range", edited(good, "level", "level 7"), "outside"},
        {"text after the end", good + "pile 3\n", "after 'end'"},
    };
    for (const Case& c : cases) {
        const MatchTextRead read = readMatchText(c.text);
        EXPECT_FALSE(read.match) << c.what;
        // Matching the message as well shows that the text was refused for the intended fault and
        // not for some other one.
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.what << ": " << read.error;
    }
}

}  // namespace
}  // namespace koikoi::rules
