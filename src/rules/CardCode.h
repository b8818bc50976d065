#pragma once
// Card identity: every rule of the game knows a card only by its integer code,
// month * 16 + index (month 1..12, index 1..4), so 0x11..0xC4. The picture,
// motion and touch side of a card belong to the table.
#include <array>

namespace koikoi::rules {

// A card code. 0 means "no card" (a card object that is not configured yet).
using CardCode = int;
inline constexpr CardCode kNoCard = 0;

enum class CardType { invalid = 0, light = 1, strip = 2, skin = 3, point = 4 };

// The 48 codes in deck order; a card's face picture is its position here.
inline constexpr std::array<CardCode, 48> kDeck = {
    0x11, 0x12, 0x13, 0x14, 0x21, 0x22, 0x23, 0x24, 0x31, 0x32, 0x33, 0x34, 0x41, 0x42, 0x43, 0x44,
    0x51, 0x52, 0x53, 0x54, 0x61, 0x62, 0x63, 0x64, 0x71, 0x72, 0x73, 0x74, 0x81, 0x82, 0x83, 0x84,
    0x91, 0x92, 0x93, 0x94, 0xA1, 0xA2, 0xA3, 0xA4, 0xB1, 0xB2, 0xB3, 0xB4, 0xC1, 0xC2, 0xC3, 0xC4};

// Named cards.
inline constexpr CardCode kCraneCard = 0x11;
inline constexpr CardCode kCurtainCard = 0x31;
inline constexpr CardCode kMoonCard = 0x81;
inline constexpr CardCode kSakeCupCard = 0x91;
inline constexpr CardCode kRainLightCard = 0xB1;
inline constexpr CardCode kPhoenixCard = 0xC1;
inline constexpr CardCode kButterflyCard = 0x61;
inline constexpr CardCode kBoarCard = 0x71;
inline constexpr CardCode kDeerCard = 0xA1;

// The three-card sets, in the order the score sheet shows them.
inline constexpr std::array<CardCode, 3> kZhuLuDieCards = {kBoarCard, kDeerCard, kButterflyCard};
inline constexpr std::array<CardCode, 3> kChiDuanCards = {0x12, 0x22, 0x32};
inline constexpr std::array<CardCode, 3> kQingDuanCards = {0x62, 0x92, 0xA2};

constexpr int getMonth(CardCode code) {
    return (code >> 4) & 15;
}
// The index within the month (1..4), not the code.
constexpr int getValue(CardCode code) {
    return code & 15;
}
// Position of the card's face in deck order: 0 for 0x11, 47 for 0xC4.
constexpr int faceIndex(CardCode code) {
    return (getMonth(code) - 1) * 4 + (getValue(code) - 1);
}
constexpr bool isDeckCard(CardCode code) {
    return getMonth(code) >= 1 && getMonth(code) <= 12 && getValue(code) >= 1 &&
           getValue(code) <= 4 && (code & ~0xFF) == 0;
}

constexpr bool isLight(CardCode c) {
    return c == 0x11 || c == 0x31 || c == 0x81 || c == 0xB1 || c == 0xC1;
}
constexpr bool isStrip(CardCode c) {
    return c == 0x12 || c == 0x22 || c == 0x32 || c == 0x42 || c == 0x52 || c == 0x62 ||
           c == 0x72 || c == 0x92 || c == 0xA2 || c == 0xB3;
}
constexpr bool isPoint(CardCode c) {
    return c == 0x21 || c == 0x41 || c == 0x51 || c == 0x61 || c == 0x71 || c == 0x82 ||
           c == 0x91 || c == 0xA1 || c == 0xB2;
}
// Plain cards are everything that is not listed above, so any code outside the
// deck (0 included) classifies as plain.
constexpr bool isSkin(CardCode c) {
    return !isLight(c) && !isStrip(c) && !isPoint(c);
}
constexpr bool isRainLight(CardCode c) {
    return c == kRainLightCard;
}
constexpr bool isJunJu(CardCode c) {
    return c == kSakeCupCard;
}
constexpr bool isZhuLuDie(CardCode c) {
    return c == kButterflyCard || c == kBoarCard || c == kDeerCard;
}
constexpr bool isChiDuan(CardCode c) {
    return c == 0x12 || c == 0x22 || c == 0x32;
}
constexpr bool isQingDuan(CardCode c) {
    return c == 0x62 || c == 0x92 || c == 0xA2;
}
constexpr bool isSameMonth(CardCode a, CardCode b) {
    return ((a ^ b) & 0xF0) == 0;
}

// Never yields invalid: the order light, strip, skin, point makes every
// unlisted value plain.
constexpr CardType getType(CardCode c) {
    if (isLight(c)) return CardType::light;
    if (isStrip(c)) return CardType::strip;
    if (isSkin(c)) return CardType::skin;
    return CardType::point;
}

// Yaku indexes: they index every per-yaku list (progress states, counters).
inline constexpr int kThreeLight = 0;
inline constexpr int kFourLight = 1;
inline constexpr int kRainLight = 2;  // the rain four lights
inline constexpr int kFiveLight = 3;
inline constexpr int kYueJianJiu = 4;
inline constexpr int kHuaJianJiu = 5;
inline constexpr int kZhuLuDie = 6;
inline constexpr int kChiDuan = 7;
inline constexpr int kQingDuan = 8;
inline constexpr int kPoint = 9;
inline constexpr int kStrip = 10;
inline constexpr int kSkin = 11;
inline constexpr int kYakuCount = 12;

// The two sake-cup yaku exist only while that house rule is on.
constexpr bool isJianJiuYaku(int yaku) {
    return yaku == kYueJianJiu || yaku == kHuaJianJiu;
}

}  // namespace koikoi::rules
