/*
 * Saves a match as lines of text and restores it. writeMatchText prints the state in a fixed
 * order, each line led by its key, and readMatchText asks a Reader for the same keys in the same
 * order, so the two must change together. The Reader keeps the first fault, after which next()
 * yields no words and the remaining steps fall through. Once the lines are read, check() compares
 * the parts of the state with one another; only then does relink run and the round's result, which
 * the text leaves out, get worked out again.
 */
#include "rules/MatchText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <vector>

#include "rules/ComputerLevel.h"
#include "rules/GameLog.h"
#include "rules/TurnRules.h"

namespace koikoi::rules {

// The model's private state, for this file only.
class MatchTextAccess {
  public:
    // Match::State is a private type, so code outside this class cannot name it. Callers hold the
    // reference with auto, and check() takes it as a template parameter for the same reason.
    static Match::State& state(Match& m) { return m.st_; }
    static const Match::State& state(const Match& m) { return m.st_; }
    static void relink(Match& m) { m.relink(); }
    static RoundResult resultOf(const Match& m, RoundEndCause cause) { return m.resultOf(cause); }
};

namespace {

constexpr const char* kHeader = "koikoi-match 1";
// named() searches this list when reading. A phase left out of it would still be written through
// phaseName, but its text would be refused as unknown.
constexpr Phase kPhases[] = {Phase::dealerPick, Phase::play,      Phase::choosePile,
                             Phase::koikoi,     Phase::roundOver, Phase::matchOver};
constexpr RoundEndCause kCauses[] = {RoundEndCause::none, RoundEndCause::stop,
                                     RoundEndCause::exhausted, RoundEndCause::handFour,
                                     RoundEndCause::bang};

// The remembered counts of the progress checks, in the text's order.
std::array<int*, 21> countsOf(Player& p) {
    return {&p.lastThreeLight,        &p.lastFourLight,         &p.lastRainFourLight,
            &p.lastFiveLight,         &p.lastPointCount,        &p.lastStripCount,
            &p.lastSkinCount,         &p.lastZhuLuDie,          &p.lastChiDuan,
            &p.lastQingDuan,          &p.lastHuaJianJiu,        &p.lastYueJianJiu,
            &p.lastOppThreeLight,     &p.lastOppFourLight,      &p.lastOppRainFourLight,
            &p.lastOppFiveLight,      &p.lastOppZhuLuDie,       &p.lastOppChiDuan,
            &p.lastOppQingDuan,       &p.lastOppHuaJianJiu,     &p.lastOppYueJianJiu};
}

// Each card brings its own leading space, so the result can follow a key directly, and an empty
// list adds nothing: an empty hand of seat 0 is the line "hand 0".
std::string cards(std::span<const CardCode> list) {
    std::string out;
    for (CardCode c : list) out += " " + cardText(c);
    return out;
}

template <typename T>
std::string numbers(std::span<const T> list) {
    std::string out;
    for (T v : list) out += " " + std::to_string(v);
    return out;
}

}  // namespace

std::string writeMatchText(const Match& match) {
    const auto& s = MatchTextAccess::state(match);
    std::ostringstream out;
    const HouseRules& r = s.rules;
    out << kHeader << "\n";
    out << "rules " << r.jianJiu << " " << r.sevenPointDouble << " " << r.koiDouble << " "
        << r.handFour << " " << r.rounds << "\n";
    out << "level " << s.computerLevel << "\n";
    out << "random";
    for (std::uint64_t word : s.random.state()) {
        // Sixteen hex digits hold a full 64-bit word, and the 24 bytes leave room for the space
        // and the terminator.
        char text[24];
        std::snprintf(text, sizeof text, " %016llx", static_cast<unsigned long long>(word));
        out << text;
    }
    out << "\n";
    // The whole deck order is written, not just the stock, because the deck is shuffled in place
    // each round and the dealt part still matters to the next shuffle. The stock is then a mere
    // count: the first stockCount cards, top card last.
    out << "deck" << cards(s.deck) << "\n";
    out << "stock " << s.stockCount << "\n";
    out << "phase " << phaseName(s.phase) << "\n";
    out << "round " << s.round << "\ndealer " << s.qin << "\nactive " << s.active << "\n";
    out << "history" << numbers<int>(s.history) << "\n";
    // The choice is written only in its own phase, where it means something. The reader insists on
    // the same rule: four words in choosePile, a dash in the other phases.
    if (s.phase == Phase::choosePile) {
        out << "choice " << cardText(s.choice.card) << " " << s.choice.drawn << " "
            << s.choice.piles[0] << " " << s.choice.piles[1] << "\n";
    } else {
        out << "choice -\n";
    }
    out << "dealer_cards " << s.dealerCards.first << " " << s.dealerCards.second << "\n";
    // causeName gives an empty text for none, which would leave the line without its word, so
    // "none" is spelled out; named() makes the same substitution when reading.
    out << "cause " << (s.cause == RoundEndCause::none ? "none" : causeName(s.cause)) << "\n";
    out << "taking" << cards(s.taking) << "\n";
    for (int seat = 0; seat < 2; ++seat) {
        // A copy, because countsOf takes a Player it may change while the match here is const.
        Player p = s.players[static_cast<size_t>(seat)];
        char earn[32];
        // Nine significant digits are enough to bring a float back to exactly the same value.
        std::snprintf(earn, sizeof earn, "%.9g", static_cast<double>(p.earn));
        out << "earn " << seat << " " << earn << "\n";
        out << "koikoi " << seat << " " << p.haveKoiKoi << " " << p.koikoiCount << "\n";
        out << "hand " << seat << cards(p.hand) << "\n";
        out << "light " << seat << cards(p.light) << "\n";
        out << "strip " << seat << cards(p.strip) << "\n";
        out << "skin " << seat << cards(p.skin) << "\n";
        out << "point " << seat << cards(p.point) << "\n";
        out << "counts " << seat;
        for (int* v : countsOf(p)) out << " " << *v;
        out << "\ngains " << seat;
        for (CardState g : s.gainStates[static_cast<size_t>(seat)])
            out << " " << static_cast<int>(g);
        out << "\n";
    }
    for (size_t k = 0; k < s.table.size(); ++k) out << "pile " << k << cards(s.table[k]) << "\n";
    out << "end\n";
    return out.str();
}

namespace {

// Reads the text one expected line at a time; the first fault is kept.
class Reader {
  public:
    // Cuts the text into views without copying, so the text must outlive the Reader and the words
    // it hands out. A newline ends a line rather than starting another: "a\nb\n" gives two lines,
    // "a\nb\n\n" gives three, the last one empty.
    explicit Reader(std::string_view text) {
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            lines_.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }

    bool failed() const { return !error.empty(); }
    // next() has already moved line_ past the line it took, so line_ is that line's number counted
    // from 1. A later fault does not replace the first, which is the one that explains the rest.
    void fail(const std::string& why) {
        if (error.empty()) error = "line " + std::to_string(line_) + ": " + why;
    }
    // For faults between lines, where no single line number would point at the cause.
    void failState(const std::string& why) {
        if (error.empty()) error = "inconsistent match: " + why;
    }

    // The words of the next line, which must start with `key` (and, for a
    // per-seat or per-pile line, the number `index`).
    std::vector<std::string_view> next(std::string_view key, int index = -1) {
        std::vector<std::string_view> words;
        if (failed()) return words;
        if (line_ >= lines_.size()) {
            ++line_;
            fail("the text ends before '" + std::string(key) + "'");
            return words;
        }
        std::string_view l = lines_[line_++];
        size_t at = 0;
        while (at < l.size()) {
            while (at < l.size() && l[at] == ' ') ++at;
            size_t end = at;
            while (end < l.size() && l[end] != ' ') ++end;
            if (end > at) words.push_back(l.substr(at, end - at));
            at = end;
        }
        const size_t skip = index >= 0 ? 2 : 1;
        if (words.empty() || words[0] != key ||
            (index >= 0 && (words.size() < 2 || words[1] != std::to_string(index)))) {
            fail("expected '" + std::string(key) + (index >= 0 ? " " + std::to_string(index) : "") +
                 "', found '" + std::string(l) + "'");
            return {};
        }
        words.erase(words.begin(), words.begin() + static_cast<long>(skip));
        return words;
    }

    // The whole word must be used up: "12x" parses as 12 but leaves ptr before the end, and is
    // refused.
    bool integer(std::string_view word, long long& out, int base = 10) {
        const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out, base);
        if (ec != std::errc() || ptr != word.data() + word.size()) {
            fail("'" + std::string(word) + "' is not a number");
            return false;
        }
        return true;
    }
    // On a fault the result is lo, a value within range; the caller learns of the fault from
    // failed(), not from the number.
    int number(std::string_view word, int lo, int hi, const char* what) {
        long long v = 0;
        if (!integer(word, v)) return lo;
        if (v < lo || v > hi) {
            fail(std::string(what) + " " + std::string(word) + " is outside " + std::to_string(lo) +
                 " … " + std::to_string(hi));
            return lo;
        }
        return static_cast<int>(v);
    }
    // A wrong number of words gives an empty or unfilled list, so callers must test failed()
    // before they index the result. `key` also serves as the C string in range messages, so it has
    // to come from a literal or other terminated text.
    std::vector<int> numbers(std::string_view key, size_t count, int lo, int hi, int index = -1) {
        const std::vector<std::string_view> words = next(key, index);
        std::vector<int> out;
        if (failed()) return out;
        if (words.size() != count) {
            fail("'" + std::string(key) + "' needs " + std::to_string(count) + " values, has " +
                 std::to_string(words.size()));
            return out;
        }
        for (std::string_view w : words) out.push_back(number(w, lo, hi, key.data()));
        return out;
    }
    // Wants "0x" and at least one hex digit, and the code must belong to the deck. kNoCard comes
    // back only together with a recorded fault.
    CardCode card(std::string_view word) {
        long long v = 0;
        if (word.size() < 3 || word.substr(0, 2) != "0x" || !integer(word.substr(2), v, 16) ||
            !isDeckCard(static_cast<CardCode>(v))) {
            fail("'" + std::string(word) + "' is not a card");
            return kNoCard;
        }
        return static_cast<CardCode>(v);
    }
    std::vector<CardCode> cardList(std::string_view key, int index = -1) {
        std::vector<CardCode> out;
        for (std::string_view w : next(key, index)) out.push_back(card(w));
        return out;
    }
    // One empty last line is let through, so a text that gained an extra newline at its end still
    // reads.
    bool atEnd() const {
        return line_ >= lines_.size() || (line_ + 1 == lines_.size() && lines_[line_].empty());
    }

    std::string error;

  private:
    std::vector<std::string_view> lines_;
    size_t line_ = 0;
};

// Finds the value by the name the writer would give it, so there is no second table of words to
// keep in step. An unknown word records a fault and returns the first value as a filler.
template <typename E, size_t N>
E named(Reader& in, std::string_view word, const E (&values)[N], const char* (*name)(E),
        const char* what) {
    for (E v : values) {
        const std::string n = name(v)[0] ? name(v) : "none";
        if (word == n) return v;
    }
    in.fail(std::string("unknown ") + what + " '" + std::string(word) + "'");
    return values[0];
}

// The whole state's consistency, after every line was read.
template <typename MatchState>
void check(Reader& in, const MatchState& s) {
    // Counts the places each card lies in: stock, hands, captured piles, table and, while a choice
    // is pending, the card waiting to be laid. Each deck card must come to exactly 1.
    std::array<int, 256> seen{};
    const auto count = [&seen](std::span<const CardCode> list) {
        for (CardCode c : list) seen[static_cast<size_t>(c)] += 1;
    };
    // The deck order is tested apart from the places, since it keeps all 48 cards even after most
    // have left the stock. With 48 entries, one of each card also means no entry is left for
    // anything else.
    std::array<int, 256> inDeck{};
    for (CardCode c : s.deck) inDeck[static_cast<size_t>(c)] += 1;
    for (CardCode c : kDeck) {
        if (inDeck[static_cast<size_t>(c)] != 1) {
            in.failState("the deck order holds card " + cardText(c) + " " +
                         std::to_string(inDeck[static_cast<size_t>(c)]) + " times");
            return;
        }
    }
    count(std::span<const CardCode>(s.deck).first(static_cast<size_t>(s.stockCount)));
    for (const Player& p : s.players) {
        count(p.hand);
        for (const Pile* pile : {&p.light, &p.strip, &p.skin, &p.point}) count(*pile);
        for (CardType kind : {CardType::light, CardType::strip,
                                     CardType::skin, CardType::point}) {
            for (CardCode c : p.pileOf(kind)) {
                if (getType(c) != kind)
                    in.failState("card " + cardText(c) +
                                 " lies in a captured pile of another kind");
            }
        }
    }
    for (const Pile& pile : s.table) count(pile);
    // The card being chosen for has left the hand or the stock and is not yet on a pile, so
    // without this line it would count as missing.
    if (s.phase == Phase::choosePile) seen[static_cast<size_t>(s.choice.card)] += 1;
    for (CardCode c : kDeck) {
        const int n = seen[static_cast<size_t>(c)];
        if (n != 1)
            in.failState("card " + cardText(c) +
                         (n == 0 ? " is missing" : " is in more than one place"));
    }
    // A hand of 5 means 3 cards played and so at most 3 calls. In the dealer pick the hands are
    // empty because nothing is dealt, not because eight were played, hence the 0 there.
    for (const Player& p : s.players) {
        if (p.hand.size() > 8) in.failState("a hand holds more than eight cards");
        // One call at most for every card played from the eight dealt: a
        // state read back can never be played on into a count it refuses.
        else if (const int played = s.phase == Phase::dealerPick ? 0 : 8 - static_cast<int>(p.hand.size());
                 p.koikoiCount > played)
            in.failState("koi-koi called " + std::to_string(p.koikoiCount) +
                         " times with only " + std::to_string(played) + " cards played");
    }
    // Cards being captured stay on the table until the capture step ends. They are therefore left
    // out of the count above, where they would come to 2, and are looked up on the piles here.
    for (CardCode c : s.taking) {
        const bool onTable = std::any_of(s.table.begin(), s.table.end(), [c](const Pile& p) {
            return std::find(p.begin(), p.end(), c) != p.end();
        });
        if (!onTable)
            in.failState("card " + cardText(c) + " is being captured but lies on no pile");
    }
    if (s.round > s.rules.rounds)
        in.failState("round " + std::to_string(s.round) + " is past the match's end");
    // The two must agree both ways: a finished round without a cause would have no result to show,
    // and a cause in a running phase would make readMatchText build one.
    const bool decided = s.phase == Phase::roundOver || s.phase == Phase::matchOver;
    if (decided != (s.cause != RoundEndCause::none))
        in.failState(std::string("phase ") + phaseName(s.phase) + " does not fit round end '" +
                     (s.cause == RoundEndCause::none ? "none" : causeName(s.cause)) + "'");
    const Player& active = s.players[static_cast<size_t>(s.active)];
    if ((s.phase == Phase::play || s.phase == Phase::koikoi) && active.hand.empty())
        in.failState(std::string("phase ") + phaseName(s.phase) + " with an empty hand");
    // Before the pick all 48 cards are in the stock. The two indexes were limited to 0 … 46 on
    // reading, so both lie inside the deck.
    if (s.phase == Phase::dealerPick) {
        const bool fresh =
            s.stockCount == 48 && s.players[0].hand.empty() && s.players[1].hand.empty();
        const int a = s.dealerCards.first, b = s.dealerCards.second;
        if (!fresh || s.round != 1 || a == b ||
            getMonth(s.deck[static_cast<size_t>(a)]) ==
                getMonth(s.deck[static_cast<size_t>(b)]))
            in.failState(
                "the dealer pick needs round 1, nothing dealt and two cards of different months");
    }
    if (s.phase == Phase::choosePile) {
        // Works the candidates out again from the table instead of believing the text. The order
        // counts too: candidates 3 and 7 saved as 7 and 3 are refused.
        const std::vector<int> offered =
            candidatePiles(s.table, s.choice.card, s.choice.drawn);
        if (offered.size() < 2 || offered[0] != s.choice.piles[0] ||
            offered[1] != s.choice.piles[1])
            in.failState("the pending choice is not between the two piles of card " +
                         cardText(s.choice.card) + "'s month");
    }
}

}  // namespace

MatchTextRead readMatchText(std::string_view text) {
    Reader in(text);
    Match match;
    auto& s = MatchTextAccess::state(match);
    MatchTextRead result;

    // A different first word already fails inside next(); this test is for the right word followed
    // by another format number.
    if (const auto w = in.next("koikoi-match"); !in.failed() && (w.size() != 1 || w[0] != "1"))
        in.fail(std::string("a saved match of another version (this game reads '") + kHeader +
                "')");
    // One range serves the whole line because the round count shares it with four flags: any flag
    // other than 0 reads as true, and the lower limit of 1 round is tested separately.
    const std::vector<int> rules = in.numbers("rules", 5, 0, 12);
    if (!in.failed()) {
        s.rules = {rules[0] != 0, rules[1] != 0, rules[2] != 0, rules[3] != 0, rules[4]};
        if (rules[4] < 1) in.fail("a match has 1 … 12 rounds");
    }
    const std::vector<int> level = in.numbers("level", 1, kEasyLevel, kMasterLevel);
    if (!in.failed()) s.computerLevel = level[0];
    {
        const std::vector<std::string_view> words = in.next("random");
        base::Random::State state{};
        if (!in.failed() && words.size() != 4) in.fail("'random' needs four words");
        for (size_t i = 0; !in.failed() && i < 4; ++i) {
            const std::string_view w = words[i];
            const auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), state[i], 16);
            if (ec != std::errc() || ptr != w.data() + w.size())
                in.fail("'" + std::string(w) + "' is not a 64-bit hexadecimal word");
        }
        // setState can refuse a state, so its answer must be looked at before the match is
        // accepted.
        if (!in.failed() && !s.random.setState(state)) in.fail("the random state is all zero");
    }
    {
        const std::vector<CardCode> deck = in.cardList("deck");
        if (!in.failed() && deck.size() != 48) in.fail("the deck order needs 48 cards");
        if (!in.failed()) std::copy(deck.begin(), deck.end(), s.deck.begin());
    }
    // The pattern of the lines below: read, then store only if nothing has failed so far. The
    // fault test also guards v[0], since the list is empty after a fault.
    if (const auto v = in.numbers("stock", 1, 0, 48); !in.failed()) s.stockCount = v[0];
    if (const auto w = in.next("phase"); !in.failed()) {
        if (w.size() != 1)
            in.fail("'phase' needs one word");
        else
            s.phase = named(in, w[0], kPhases, phaseName, "phase");
    }
    // Rounds count from 1, so round 0, the state before newMatch(), is not accepted.
    if (const auto v = in.numbers("round", 1, 1, 12); !in.failed()) s.round = v[0];
    if (const auto v = in.numbers("dealer", 1, 0, 1); !in.failed()) s.qin = v[0];
    if (const auto v = in.numbers("active", 1, 0, 1); !in.failed()) s.active = v[0];
    if (const auto v = in.numbers("history", 12, -10000, 10000); !in.failed())
        std::copy(v.begin(), v.end(), s.history.begin());
    if (const auto w = in.next("choice"); !in.failed()) {
        if (w.size() == 4) {
            s.choice.card = in.card(w[0]);
            s.choice.drawn = in.number(w[1], 0, 1, "drawn") != 0;
            s.choice.piles = {in.number(w[2], 0, kOverflow, "pile"),
                              in.number(w[3], 0, kOverflow, "pile")};
        } else if (w.size() != 1 || w[0] != "-") {
            in.fail("'choice' needs a card, 0 or 1 and two piles, or '-'");
        }
        // Relies on the phase line having been read already.
        if (!in.failed() && (w.size() == 4) != (s.phase == Phase::choosePile))
            in.failState("a pending choice exactly in phase choosePile");
    }
    if (const auto v = in.numbers("dealer_cards", 2, 0, 46); !in.failed())
        s.dealerCards = {v[0], v[1]};
    if (const auto w = in.next("cause"); !in.failed()) {
        if (w.size() != 1)
            in.fail("'cause' needs one word");
        else
            s.cause = named(in, w[0], kCauses, causeName, "round end");
    }
    s.taking = in.cardList("taking");
    for (int seat = 0; seat < 2 && !in.failed(); ++seat) {
        Player& p = s.players[static_cast<size_t>(seat)];
        if (const auto w = in.next("earn", seat); !in.failed()) {
            char* end = nullptr;
            // A line with no word or with several becomes an empty word, which the test below
            // refuses; strtod must also stop exactly at the word's end.
            const std::string word = w.size() == 1 ? std::string(w[0]) : std::string();
            const double earn = std::strtod(word.c_str(), &end);
            if (word.empty() || end != word.c_str() + word.size()) in.fail("'earn' needs a number");
            p.earn = static_cast<float>(earn);
        }
        if (const auto v = in.numbers("koikoi", 2, 0, 8, seat); !in.failed()) {
            p.haveKoiKoi = v[0] != 0;
            p.koikoiCount = v[1];
        }
        p.hand = in.cardList("hand", seat);
        p.light = in.cardList("light", seat);
        p.strip = in.cardList("strip", seat);
        p.skin = in.cardList("skin", seat);
        p.point = in.cardList("point", seat);
        // Runs once the captured piles are filled and before the "counts" line, so the remembered
        // counts that stay are the saved ones.
        p.recount();
        if (const auto v = in.numbers("counts", 21, 0, 48, seat); !in.failed()) {
            const auto fields = countsOf(p);
            for (size_t i = 0; i < fields.size(); ++i) *fields[i] = v[i];
        }
        if (const auto v = in.numbers("gains", kYakuCount, 0, 8, seat); !in.failed()) {
            for (size_t i = 0; i < v.size(); ++i)
                s.gainStates[static_cast<size_t>(seat)][i] = static_cast<CardState>(v[i]);
        }
    }
    for (int k = 0; k <= kOverflow && !in.failed(); ++k)
        s.table[static_cast<size_t>(k)] = in.cardList("pile", k);
    if (!in.failed()) {
        in.next("end");
        if (!in.failed() && !in.atEnd()) in.fail("text after 'end'");
    }
    // Only for a state read without a fault: check() uses the card codes and the stock count as
    // indexes and lengths, and relies on the ranges tested while reading.
    if (!in.failed()) check(in, s);
    if (in.failed()) {
        result.error = in.error;
        return result;
    }
    MatchTextAccess::relink(match);
    // The round just decided: its result follows from the piles and how it ended.
    if (s.cause != RoundEndCause::none) {
        // The saved text holds the cause but no result. This has to wait until piles, rules and
        // cause are in place; with cause none the result keeps its defaults.
        s.result = MatchTextAccess::resultOf(match, s.cause);
        s.result.earn = {s.players[0].earn, s.players[1].earn};
    }
    // Match declares its own copy operations and no move, so the std::move ends in a copy of the
    // state.
    result.match = std::move(match);
    return result;
}

}  // namespace koikoi::rules
