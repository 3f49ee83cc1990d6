#pragma once

#include "map/menus/Gui_HelpBase.h"
#include "screens/gui/GuiIcon.h"

#include <string>
#include <vector>

namespace bd {

enum class SpellType;

// The main help: which spell each ball colour casts, one row per spell the upgrade table has enabled.
class Gui_MainHelp final : public Gui_HelpBase {
    BD_TYPE(Gui_MainHelp, Gui_HelpBase)

public:
    void UpdateStyle() override;
    // The spells whose rows are drawn, in drawing order.
    std::vector<SpellType> ShownSpells() const;
    // Where the n-th drawn row's label and icon stand: the shown rows fill the template's row places
    // from the first, so a hidden spell leaves no gap.
    Rect RowLabelRect(size_t n);
    Rect RowIconRect(size_t n);

    // --- Set on the template
    // Skin style of an extra background; none when empty.
    std::string fone2Name;
    Rect fone2Rect{};
    GuiExLabel mainBlockLabel;
    // The line over the spell rows; drawn only with at least one row.
    GuiExLabel spellsLabel;
    GuiExLabel redLabel, greenLabel, blueLabel, violetLabel, blackLabel, yelowLabel;
    GuiIcon redIcon, greenIcon, blueIcon, violetIcon, blackIcon, yelowIcon;

protected:
    void Start() override;
    void OnClientRect() override;

private:
    struct Row {
        SpellType spell;
        GuiExLabel* label;
        GuiIcon* icon;
    };
    std::vector<Row> Rows();
};

} // namespace bd
