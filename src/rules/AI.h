#pragma once
// The computer opponent: which hand card to play, which of two matching table
// cards to take, and whether to call koi-koi, at three strengths.
// It only reads: no decision changes a hand, a pile or the table.
#include <span>
#include <vector>

#include "base/Random.h"
#include "rules/Desk.h"
#include "rules/Player.h"
#include "rules/HouseRules.h"

namespace koikoi::rules {

class AI {
  public:
    // `random` must outlive the AI.
    explicit AI(base::Random& random) : random_(&random) {}

    // Set both links before asking for a decision; without `mySelf` every
    // decision falls back to a harmless answer (no card, the first card, stop
    // values of 0).
    int level = 0;  // 0 Easy, 1 Normal, 2 Hard
    // The house rules the evaluations weigh (the sake-cup yaku); the owner
    // keeps them current.
    HouseRules rules;
    const Player* mySelf = nullptr;
    const Player* opponent = nullptr;

    // The hand card to play; kNoCard when the hand is empty.
    CardCode GetOutCard(std::span<const Pile> desk) const;
    // Of the two table cards the played or drawn card matches, the one to take.
    CardCode SelectOne(std::span<const CardCode> candidates) const;
    // True to call koi-koi, false to stop. Logs "winRate = " with the estimate.
    bool isContinue(std::span<const Pile> desk) const;

    // The value of playing `card` against the table cards `desk` (flattened).
    float GetMaxScore(CardCode card, std::span<const CardCode> desk) const;
    // The value of owning `card`.
    float GetCardScore(CardCode card, std::span<const CardCode> desk) const;
    // The number of favourable cards the hand can still reach (koi-koi estimate).
    float winRate(std::span<const Pile> desk) const;

  private:
    CardCode randomCard() const;
    bool jianJiu() const { return rules.jianJiu; }

    base::Random* random_;
};

}  // namespace koikoi::rules
