#pragma once
// The house rules of a match as a value: the rules read it, never the
// preference store (storage/Settings.h reads it from there).
namespace koikoi::rules {

struct HouseRules {
    bool jianJiu = true;           // the two sake-cup yaku exist
    bool sevenPointDouble = true;  // a base score of 7 or more doubles
    bool koiDouble = true;         // stopping after the loser's koi-koi doubles
    bool handFour = true;          // four of a month or four pairs in a dealt hand end the round
    int rounds = 3;                // rounds in a match (1 … 12)

    bool operator==(const HouseRules&) const = default;
};

}  // namespace koikoi::rules
