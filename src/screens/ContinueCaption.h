#pragma once
// What Continue on the title says of the match it resumes: the round, the
// score so far (you first) and the computer's strength, under the word
// itself ("Continue" / "Round 2 of 6 · 12–5 · Master").
#include <functional>
#include <string>

#include "rules/Match.h"

namespace koikoi::screens {

// `text` looks a key up in the current language.
std::string continueCaption(const rules::Match& match, const std::function<std::string(const std::string&)>& text);

}  // namespace koikoi::screens
