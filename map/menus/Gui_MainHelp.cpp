/*
 * Draws the spell legend of the main help and keeps the texts of its rows styled. Rows() pairs
 * each spell with its label and icon, ShownSpells() asks the upgrade table which spells are on,
 * and OnClientRect moves the visible rows up into the first free places. The table is asked again
 * on each draw, so a change in it shows without reopening the window.
 */
#include "map/menus/Gui_MainHelp.h"

#include "duel/Spell.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "profile/shop/UpgradesDB.h"

#include <algorithm>

namespace bd {

// The rows hold pointers to this object's own labels and icons, so a returned list must not
// outlive the window. The order here sets both the drawing order and the row places.
std::vector<Gui_MainHelp::Row> Gui_MainHelp::Rows() {
    return {
        {SpellType::ATTACK, &redLabel, &redIcon},         {SpellType::LIFE, &greenLabel, &greenIcon},
        {SpellType::SHIELD, &blueLabel, &blueIcon},       {SpellType::POWERUP, &violetLabel, &violetIcon},
        {SpellType::BLACKSPELL, &blackLabel, &blackIcon}, {SpellType::REFLECTION, &yelowLabel, &yelowIcon}};
}

std::vector<SpellType> Gui_MainHelp::ShownSpells() const {
    const GameManager* gm = GameManager::instance.get();
    const UpgradesDB* db = gm ? gm->upgradesDB.get() : nullptr;
    std::vector<SpellType> shown;
    // Without a game manager or upgrade table the list stays empty, which hides the rows and also
    // the line above them.
    if (!db) return shown;
    for (SpellType s : {SpellType::ATTACK, SpellType::LIFE, SpellType::SHIELD, SpellType::POWERUP,
                        SpellType::BLACKSPELL, SpellType::REFLECTION})
        if (db->IsUpgradeEnabled(s)) shown.push_back(s);
    return shown;
}

// n counts places from the top, not spells; past the last place the result is an empty rectangle.
Rect Gui_MainHelp::RowLabelRect(size_t n) {
    const std::vector<Row> rows = Rows();
    return n < rows.size() ? rows[n].label->rect : Rect{};
}

Rect Gui_MainHelp::RowIconRect(size_t n) {
    const std::vector<Row> rows = Rows();
    return n < rows.size() ? rows[n].icon->rect : Rect{};
}

void Gui_MainHelp::Start() {
    mainBlockLabel.Init();
    spellsLabel.Init();
    for (const Row& row : Rows())
        row.label->Init();
    Gui_HelpBase::Start();
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_MainHelp::UpdateStyle() {
    Gui_HelpBase::UpdateStyle();
    mainBlockLabel.UpdateStyle();
    spellsLabel.UpdateStyle();
    for (const Row& row : Rows())
        row.label->UpdateStyle();
}

void Gui_MainHelp::OnClientRect() {
    if (!fone2Name.empty() && GUI::skin) GUI::Label(fone2Rect, GUIContent(), GUI::skin->GetStyle(fone2Name));
    mainBlockLabel.Draw();
    const std::vector<SpellType> shown = ShownSpells();
    if (!shown.empty()) spellsLabel.Draw();
    size_t place = 0;
    for (const Row& row : Rows()) {
        if (std::find(shown.begin(), shown.end(), row.spell) == shown.end()) continue;
        const Rect label = RowLabelRect(place), icon = RowIconRect(place);
        ++place;
        // Draw takes an offset, so the row's own position is subtracted from its place. With the
        // attack spell off and label tops at 100 and 140, the life row goes to place 0 with an
        // offset of 100 - 140 = -40.
        row.label->Draw(label.x - row.label->rect.x, label.y - row.label->rect.y);
        row.icon->Draw(icon.x - row.icon->rect.x, icon.y - row.icon->rect.y);
    }
}

} // namespace bd
