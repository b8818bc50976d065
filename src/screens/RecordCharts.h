#pragma once
// The two charts at the top of the statistics screen: the last 20 matches
// played to the end as bars up (won by that many points) or down (lost),
// coloured by the strength played against, with a legend; and the yaku
// made, one bar per yaku as long as the rounds that ended with the player
// holding it. Both are read from the store on every visit.
#include <array>
#include <string>
#include <vector>

#include "engine/NodeFwd.h"
#include "storage/MatchHistory.h"
#include "storage/Prefs.h"

namespace koikoi::engine {
class Image;
class Label;
}  // namespace koikoi::engine

namespace koikoi::screens {

class LocalizationManager;

class RecordCharts {
  public:
    // The charts' height on the page, in canvas units.
    static constexpr float kHeight = 1520;

    // Builds the charts' frame at the top of `page` (a page of the
    // 1242-wide layout, anchored at its top).
    RecordCharts(engine::Node& page, const LocalizationManager& text);

    // Draws the charts for what `prefs` holds now.
    void refresh(const storage::Prefs& prefs);

    // What is drawn, for tests: the matches' bars (signed heights in canvas
    // units, left to right) and the yaku bars' lengths with their counts.
    const std::vector<float>& matchBars() const { return matchBars_; }
    const std::vector<storage::MatchRecord>& matches() const { return matches_; }
    const std::array<int, 12>& yakuCounts() const { return yakuCounts_; }

  private:
    void clear();

    const LocalizationManager& text_;
    engine::Node* root_ = nullptr;
    engine::Node* bars_ = nullptr;  // what refresh() draws, destroyed at the next
    engine::Label* noMatches_ = nullptr;
    std::vector<float> matchBars_;
    std::vector<storage::MatchRecord> matches_;
    std::array<int, 12> yakuCounts_{};
};

}  // namespace koikoi::screens
