#pragma once
// The names of the statistics screen's 39 rows in the four languages; the
// counters and units of each row come with the statistics themselves.
#include <array>

#include "screens/PageLanguage.h"

namespace koikoi::screens {

inline constexpr int kRecordRowCount = 39;

// The name of a row (0 … 38, top to bottom) in a language.
const char* recordRowName(int row, PageLanguage language);

}  // namespace koikoi::screens
