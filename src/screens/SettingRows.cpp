#include "screens/SettingRows.h"

#include "screens/Terms.h"
#include "storage/Keys.h"

namespace koikoi::screens {

const std::array<SettingRow, kSettingRowCount>& settingRows() {
    using W = SettingRow::Widget;
    static constexpr std::array<SettingRow, kSettingRowCount> rows = {{
        {W::OnOff, kBGMEnable, "BGM", {}},
        {W::OnOff, kSEEnable, nullptr, {"Sound", nullptr}},
        {W::OnOff, kCardTipEnable, nullptr, {"GuideDisplay", nullptr}},
        {W::Strength, kComputerLevel, nullptr, {"CPU", nullptr}},
        {W::MatchLength, kSelectMonth, nullptr, {"GameMonth", nullptr}},
        {W::OnOff, kJianJiuEnabel, nullptr, {"yuejianjiu", "huajianjiu"}},
        {W::OnOff, k7PtDoubleEnable, nullptr, {"SevenDouble", nullptr}},
        {W::OnOff, kKoiDoubleEnable, nullptr, {"KoiDouble", nullptr}},
        {W::OnOff, kHandFour, nullptr, {"HandFour", "Sticking"}},
    }};
    return rows;
}

std::array<std::string, 3> matchLengthChoices(const std::string& language) {
    const auto& lengths = termsFor(pageLanguageFor(language)).matchLengths;
    return {lengths[0], lengths[1], lengths[2]};
}

int choicePosition(int stored) {
    return stored == 0 || stored == 1 ? stored : 2;
}

}  // namespace koikoi::screens
