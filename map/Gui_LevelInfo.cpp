/*
 * Fills the level window's header with the level number and draws up to three rows telling how
 * many steps earn each star count. The rows are drawn before the base window's own content.
 */
#include "map/Gui_LevelInfo.h"

#include "foundation/LocDB.h"

namespace bd {

std::string Gui_LevelInfo::Format(const std::string& key, int value) {
    std::string text = LocDB::Get(key);
    const std::string number = std::to_string(value);
    // The search resumes behind the inserted number: with 12, "{0}/{0}" becomes "12/12".
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

void Gui_LevelInfo::UpdateStrings() {
    Gui_BaseInfoWindow::UpdateStrings();
    headerLocalizedString = Format("LEVEL_INFO_HEADER", data_levelNum);
}

void Gui_LevelInfo::OnClientRect() {
    const int steps[3] = {data_star3Steps, data_star2Steps, data_star1Steps};
    for (int i = 0; i < 3; ++i) {
        // A count of zero or less hides its row but keeps the gap, since the offset depends on i.
        if (steps[i] <= 0) continue;
        std::string stars;
        // Row 0 gets three filled stars, row 1 two and row 2 one.
        for (int s = 0; s < 3; ++s)
            stars += s < 3 - i ? "\u2605" : "\u2606";
        starsLine.Draw(stars + "  " + Format("LEVEL_INFO_STEPS", steps[i]),
                       Vec2{0, lineStep * static_cast<float>(i)});
    }
    Gui_BaseInfoWindow::OnClientRect();
}

void Gui_LevelInfo::Start() {
    UpdateStrings();
    Gui_BaseInfoWindow::Start();
}

} // namespace bd
