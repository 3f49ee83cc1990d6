/*
 * Shows one bonus of a bundle as a picture with its numbers. SetBonus turns a bonus kind and count
 * into a sprite frame and label texts, and the drawing methods then read only that stored state.
 * An empty frame name or strength text means that part is not drawn.
 */
#include "profile/shop/GUIBundleIcon.h"

#include "profile/shop/ShopDB.h"

#include <string>

namespace bd {

void GUIBundleIcon::Init() {
    countLabel.Init();
    bonusValue.Init();
    UpdateStyle();
}

void GUIBundleIcon::UpdateStyle() {
    countLabel.UpdateStyle();
    bonusValue.UpdateStyle();
    // Setting an empty frame is avoided here because SetBonus leaves the name empty for a kind
    // without a picture.
    if (!spriteIcon.frameName.empty()) spriteIcon.SetFrame(spriteIcon.frameName);
}

void GUIBundleIcon::SetBonus(BONUS bonus, int count) {
    settedBonus = bonus;
    settedCount = count;
    const std::string frame = ShopDB::GetIconFrameName(bonus);
    if (frame.empty()) {
        // Clearing the name is what hides the picture, since UpdateStyle and DrawPicture both test
        // it; a reused icon would otherwise keep the previous bonus's sprite.
        spriteIcon.frameName.clear();
        spriteIcon.texture = nullptr;
    } else {
        spriteIcon.SetFrame(frame);
    }
    countLabel.text = std::to_string(count);
    if (bonus == BONUS::ATTACK)
        bonusValue.text = std::to_string(ShopDB::GetCurrentBonusAttack());
    else if (bonus == BONUS::LIFE)
        bonusValue.text = std::to_string(ShopDB::GetCurrentBonusLife());
    else
        bonusValue.text.clear();
}

Vec2 GUIBundleIcon::GetFonePos() const {
    return Vec2{pos.x + fone.rect.x, pos.y + fone.rect.y};
}

void GUIBundleIcon::Draw(float offsetX, float offsetY) {
    DrawPicture(offsetX, offsetY);
    DrawNumbers(offsetX, offsetY);
}

void GUIBundleIcon::DrawPicture(float offsetX, float offsetY) {
    const float x = pos.x + offsetX, y = pos.y + offsetY;
    fone.Draw(x, y);
    if (!spriteIcon.frameName.empty()) spriteIcon.Draw(x, y);
}

void GUIBundleIcon::DrawNumbers(float offsetX, float offsetY) {
    const float x = pos.x + offsetX, y = pos.y + offsetY;
    if (!bonusValue.text.empty()) bonusValue.Draw(x, y);
    countFone.Draw(x, y);
    // The label is placed relative to the badge, so moving `countFone` moves the number with it.
    countLabel.Draw(x + countFone.rect.x, y + countFone.rect.y);
}

std::unique_ptr<GuiExBase> GUIBundleIcon::Clone() const {
    return std::make_unique<GUIBundleIcon>(Cloned());
}

GUIBundleIcon GUIBundleIcon::Cloned() const {
    GUIBundleIcon copy = *this;
    // The labels are replaced by their own Cloned results after the plain member copy.
    copy.countLabel = countLabel.Cloned();
    copy.bonusValue = bonusValue.Cloned();
    return copy;
}

} // namespace bd
