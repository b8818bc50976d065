#pragma once
// A match model laid out by hand for a test: the hands, the table piles, the
// captured piles and the next cards of the stock, written as the model's
// saved text and read back, so the layout passes the model's own checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "rules/CardCode.h"
#include "rules/GameLog.h"
#include "rules/Match.h"
#include "rules/MatchText.h"
#include "rules/Progress.h"

namespace koikoi::test {

struct TableSetup {
    std::vector<int> hand0, hand1;
    std::vector<std::pair<int, std::vector<int>>> piles;  // slot, cards
    std::vector<int> captured0, captured1;                // already in the captured piles
    std::vector<int> draws;                               // the next cards drawn, first first
    int first = 0;                                        // who plays first
    int dealer = 0;
    // play; koikoi for the seat `first` asked after its capture; roundOver for a table outside a turn
    rules::Phase phase = rules::Phase::play;
};

// The saved text of `base` with the line starting with `key` replaced.
inline std::string withLine(const std::string& text, const std::string& key, const std::string& line) {
    std::istringstream in(text);
    std::string out, l;
    while (std::getline(in, l)) out += (l.rfind(key + " ", 0) == 0 || l == key ? line : l) + "\n";
    return out;
}

inline std::string codesText(const std::vector<int>& codes) {
    std::string out;
    for (int c : codes) out += " " + rules::cardText(c);
    return out;
}

// `base` (a match in a turn) with every card where `setup` puts it: the
// active seat `first` about to play, the progress memory starting from the
// captured piles as they are, and `called` marking the seats that called
// koi-koi this round (the flag the scoring reads, with no count shown).
inline rules::Match arrangedMatch(const rules::Match& base, const TableSetup& setup,
                                  std::array<bool, 2> called = {}) {
    std::vector<int> placed;
    auto take = [&placed](const std::vector<int>& codes) { placed.insert(placed.end(), codes.begin(), codes.end()); };
    take(setup.hand0);
    take(setup.hand1);
    for (const auto& [slot, pile] : setup.piles) take(pile);
    take(setup.captured0);
    take(setup.captured1);
    // The deck: the stock at its front (every other card below, the next draws on top), then the rest.
    std::vector<int> deck;
    for (int code : rules::kDeck) {
        const bool used = std::find(placed.begin(), placed.end(), code) != placed.end();
        const bool drawn = std::find(setup.draws.begin(), setup.draws.end(), code) != setup.draws.end();
        if (!used && !drawn) deck.push_back(code);
    }
    // A card placed elsewhere is not drawn.
    for (auto it = setup.draws.rbegin(); it != setup.draws.rend(); ++it)
        if (std::find(placed.begin(), placed.end(), *it) == placed.end()) deck.push_back(*it);
    const size_t stock = deck.size();
    deck.insert(deck.end(), placed.begin(), placed.end());

    // The captured piles as the progress checks have seen them.
    std::array<rules::Player, 2> players;
    for (int p = 0; p < 2; ++p) {
        players[static_cast<size_t>(p)].id = p;
        players[static_cast<size_t>(p)].opponent = &players[static_cast<size_t>(1 - p)];
        for (int code : p == 0 ? setup.captured0 : setup.captured1) players[static_cast<size_t>(p)].GainCard(code);
    }
    std::array<rules::GainStates, 2> gains{};
    rules::checkProgress(players, base.houseRules().jianJiu, gains);

    std::string text = rules::writeMatchText(base);
    text = withLine(text, "deck", "deck" + codesText(deck));
    text = withLine(text, "stock", "stock " + std::to_string(stock));
    text = withLine(text, "round", "round " + std::to_string(std::max(1, base.round())));
    // A table laid out outside a turn counts as a round stopped.
    const bool inTurn = setup.phase == rules::Phase::play || setup.phase == rules::Phase::koikoi;
    text = withLine(text, "phase", std::string("phase ") + rules::phaseName(setup.phase));
    text = withLine(text, "active", "active " + std::to_string(setup.first));
    text = withLine(text, "dealer", "dealer " + std::to_string(setup.dealer));
    text = withLine(text, "choice", "choice -");
    text = withLine(text, "cause", inTurn ? "cause none" : "cause stop");
    text = withLine(text, "taking", "taking");
    for (int p = 0; p < 2; ++p) {
        const rules::Player& who = players[static_cast<size_t>(p)];
        const std::string n = " " + std::to_string(p);
        const bool calls = called[static_cast<size_t>(p)];
        text = withLine(text, "koikoi" + n, "koikoi" + n + (calls ? " 1 1" : " 0 0"));
        text = withLine(text, "hand" + n, "hand" + n + codesText(p == 0 ? setup.hand0 : setup.hand1));
        text = withLine(text, "light" + n, "light" + n + codesText(who.light));
        text = withLine(text, "strip" + n, "strip" + n + codesText(who.strip));
        text = withLine(text, "skin" + n, "skin" + n + codesText(who.skin));
        text = withLine(text, "point" + n, "point" + n + codesText(who.point));
        const int counts[] = {who.lastThreeLight,    who.lastFourLight,    who.lastRainFourLight,
                              who.lastFiveLight,     who.lastPointCount,    who.lastStripCount,
                              who.lastSkinCount,      who.lastZhuLuDie,      who.lastChiDuan,
                              who.lastQingDuan,       who.lastHuaJianJiu,    who.lastYueJianJiu,
                              who.lastOppThreeLight, who.lastOppFourLight, who.lastOppRainFourLight,
                              who.lastOppFiveLight,  who.lastOppZhuLuDie,   who.lastOppChiDuan,
                              who.lastOppQingDuan,    who.lastOppHuaJianJiu, who.lastOppYueJianJiu};
        std::string line = "counts" + n;
        for (int c : counts) line += " " + std::to_string(c);
        text = withLine(text, "counts" + n, line);
        line = "gains" + n;
        for (rules::CardState g : gains[static_cast<size_t>(p)]) line += " " + std::to_string(static_cast<int>(g));
        text = withLine(text, "gains" + n, line);
    }
    for (int k = 0; k <= rules::kOverflow; ++k) {
        std::vector<int> pile;
        for (const auto& [slot, codes] : setup.piles)
            if (slot == k) pile = codes;
        text = withLine(text, "pile " + std::to_string(k), "pile " + std::to_string(k) + codesText(pile));
    }
    const rules::MatchTextRead read = rules::readMatchText(text);
    EXPECT_TRUE(read.match) << read.error;
    return read.match ? *read.match : base;
}

}  // namespace koikoi::test
