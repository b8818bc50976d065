#pragma once
// Parses a localization text resource: one "key=text" per line. The files we
// ship are clean, but a damaged or hand-edited file must never take the game
// down, so every malformed line is logged once and skipped.
#include <map>
#include <string>
#include <string_view>

namespace koikoi::screens {

// Our longest text is a few hundred bytes.
inline constexpr std::size_t kMaxTextBytes = 2048;

using LocalizationTable = std::map<std::string, std::string, std::less<>>;

// Rules, in order:
// - a UTF-8 byte-order mark at the start is dropped;
// - lines end at '\n'; a '\r' before it is dropped (files saved with CRLF);
// - the key is everything before the first '=', the text everything after it
//   up to a second '=' (the rest of such a line is dropped, with a log line);
// - keys are case-sensitive and nothing else is trimmed;
// - a line without '=', with an empty key or with invalid UTF-8 is skipped;
// - an empty line is skipped; a repeated key keeps its first text;
// - a text longer than kMaxTextBytes is cut there (at a character boundary),
//   with a log line: no label has use for more, and rendering a huge text
//   would stall the game.
// `name` only labels the log lines.
LocalizationTable parseLocalizationText(std::string_view content, std::string_view name);

// The longest start of text within `bytes` that does not split a UTF-8
// character (text is assumed valid).
std::string_view cutToUtf8(std::string_view text, std::size_t bytes);

// True when text is well-formed UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view text);

}  // namespace koikoi::screens
