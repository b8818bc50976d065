#pragma once
// Texts with numbered blanks: "Round {0} of {1}" filled with "2" and "3".
// The texts of each language put the blanks where their word order needs.
#include <string>
#include <string_view>
#include <vector>

namespace koikoi::base {

// The pattern with "{0}", "{1}", … replaced by the values, in order; a blank
// without a value stays as it is.
std::string fillTemplate(std::string_view pattern, const std::vector<std::string>& values);

}  // namespace koikoi::base
