#pragma once
// The game's event log: one JSON object per line for every event of a
// match (the deal with every card's place, each play and draw with what it
// captured, yaku that became complete, the koi-koi questions and answers,
// each round's end with its score sheet, each match's result). Tools and
// tests read it; a player can keep it as a record.
//
// Every line carries "t" (game seconds) and "event". Cards are written as
// hexadecimal code texts ("0x31"). Each line is flushed as it is written, so
// the log is complete up to the last event even if the run stops.
#include <array>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "rules/Desk.h"
#include "rules/Scoring.h"

namespace koikoi::rules {

class GameLog {
public:
    // Writes to `out`, which must outlive the log.
    explicit GameLog(std::ostream& out) : out_(out) {}

    void matchStart(double t, int rounds, int computerLevel);
    // The dealt layout: the stock from its bottom to its top card, both
    // hands, and the table piles by slot.
    void deal(double t, int round, int dealer, std::span<const CardCode> stock,
              std::span<const CardCode> hand0, std::span<const CardCode> hand1,
              std::span<const Pile> desk);
    // A played ("play") or drawn ("draw") card, the pile it went to and the
    // cards it captured (empty when it opened a pile).
    void move(double t, const char* kind, int player, CardCode card, int pile,
              std::span<const CardCode> captured);
    // Yaku that became complete (or grew) at a capture step, by caption key.
    void yaku(double t, int player, std::span<const std::string> names);
    void koikoiQuestion(double t, int player);
    void koikoiAnswer(double t, int player, bool koikoi);
    // The round's end. `how` is "stop", "exhausted", "handFour" or "bang".
    void roundEnd(double t, int round, int winner, const char* how, const RoundScore& score,
                  const std::array<float, 2>& earn);
    void matchEnd(double t, std::span<const int> history, int totalSelf, int totalOppo, bool won);

private:
    std::string begin(double t, const char* event) const;
    void end(std::string& line);

    std::ostream& out_;
    bool failed_ = false;  // a write failed; the log stops there
};

// "0x31" for 0x31.
std::string cardText(CardCode card);
// A JSON array of card texts.
std::string cardArray(std::span<const CardCode> cards);
// A JSON string literal with the needed escapes.
std::string jsonString(const std::string& text);

}  // namespace koikoi::rules
