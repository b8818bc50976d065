#pragma once
// Integers in the preference store are plain decimal text: an optional '-'
// and one or more digits that fit an int, nothing else (no '+', no spaces, no
// fraction). Counters and integer settings are read by this one rule.
#include <optional>
#include <string_view>

namespace koikoi::storage {

std::optional<int> parseIntText(std::string_view text);

// A counter's value: decimal text as above and never negative.
std::optional<int> parseCounterText(std::string_view text);

// a + b held to the int range, so a counter stops at its largest value
// instead of wrapping round to a negative number.
int saturatingAdd(int a, int b);

}  // namespace koikoi::storage
