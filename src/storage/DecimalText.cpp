/*
 * Turns stored text into integers by checking its characters before std::from_chars checks the
 * range, and adds counters without overflow.
 */
#include "storage/DecimalText.h"

#include <charconv>
#include <limits>

namespace koikoi::storage {

std::optional<int> parseIntText(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A number beyond int gives nothing: "2147483648" passes the digit check and fails here.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<int> parseCounterText(std::string_view text) {
    const std::optional<int> value = parseIntText(text);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

int saturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Overflow needs both numbers of one sign, so the sign of b tells which limit was passed.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace koikoi::storage
