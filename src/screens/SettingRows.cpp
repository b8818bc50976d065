/*
 * Holds the settings list as data, so that adding or moving a row is an edit of the table here,
 * with the row count kept in step.
 */
#include "screens/SettingRows.h"

#include "screens/Terms.h"
#include "storage/Keys.h"

namespace koikoi::screens {

const std::array<SettingRow, kSettingRowCount>& settingRows() {
    using W = SettingRow::Widget;
    // Table order is display order and also the row index the screen's accessors take. Only the
    // last row reads as off when its key is absent.
    static constexpr std::array<SettingRow, kSettingRowCount> rows = {{
        {W::OnOff, storage::kBGMEnable, "BGM", {}},
        {W::OnOff, storage::kSEEnable, nullptr, {"Sound", nullptr}},
        {W::OnOff, storage::kCardTipEnable, nullptr, {"GuideDisplay", nullptr}},
        {W::Strength, storage::kComputerLevel, nullptr, {"CPU", nullptr}},
        {W::MatchLength, storage::kSelectMonth, nullptr, {"GameMonth", nullptr}},
        {W::OnOff, storage::kJianJiuEnabel, nullptr, {"yuejianjiu", "huajianjiu"}},
        {W::OnOff, storage::k7PtDoubleEnable, nullptr, {"SevenDouble", nullptr}},
        {W::OnOff, storage::kKoiDoubleEnable, nullptr, {"KoiDouble", nullptr}},
        {W::OnOff, storage::kHandFour, nullptr, {"HandFour", "Sticking"}},
        {W::OnOff, storage::kMemoryAidEnable, nullptr, {"MemoryAid", nullptr}, false},
    }};
    return rows;
}

std::array<std::string, 3> matchLengthChoices(const std::string& language) {
    // The language is first mapped to a page language, whose terms supply the texts.
    const auto& lengths = termsFor(pageLanguageFor(language)).matchLengths;
    return {lengths[0], lengths[1], lengths[2]};
}

int choicePosition(int stored) {
    // For example 1 stays 1, while 2, 7 and -1 all give 2.
    return stored == 0 || stored == 1 ? stored : 2;
}

}  // namespace koikoi::screens
