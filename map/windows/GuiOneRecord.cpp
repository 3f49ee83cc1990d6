/*
 * Draws one row of a records list and copies it field by field, the labels through their own
 * Cloned and the icons by plain assignment.
 */
#include "map/windows/GuiOneRecord.h"

namespace bd {

void GuiOneRecord::Init() {
    number.Init();
    nick.Init();
    score.Init();
}

void GuiOneRecord::UpdateStyle() {
    number.UpdateStyle();
    nick.UpdateStyle();
    score.UpdateStyle();
}

void GuiOneRecord::Draw(float offsetX, float offsetY) {
    const float x = pos.x + offsetX, y = pos.y + offsetY;
    // Place 98 still prints its number; from 99 on the rest of the row is drawn without it.
    if (numberInt <= kLastNumberShown) number.Draw(x, y);
    avatar.Draw(x, y);
    ramka.Draw(x, y);
    nick.Draw(x, y);
    score.Draw(x, y);
}

GuiOneRecord GuiOneRecord::Cloned() const {
    GuiOneRecord row;
    // Clone goes through here too, so a new field of the row must be added to this list.
    row.pos = pos;
    row.id = id;
    row.numberInt = numberInt;
    row.number = number.Cloned();
    row.avatar = avatar;
    row.ramka = ramka;
    row.nick = nick.Cloned();
    row.score = score.Cloned();
    return row;
}

std::unique_ptr<GuiExBase> GuiOneRecord::Clone() const {
    return std::make_unique<GuiOneRecord>(Cloned());
}

} // namespace bd
