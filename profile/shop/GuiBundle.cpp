/*
 * Fills and draws one bundle row of the shop. InitContent takes a bundle, lays out its icons,
 * writes the contents text, price and discount, and then initialises the widgets; Draw shows
 * nothing until that has happened. Bonus bundles and crystal packs share the same widgets, so
 * InitIcons clears the parts that the other kind uses. The first entry of `icons` is the pattern
 * from which the other icons are cloned.
 */
#include "profile/shop/GuiBundle.h"

#include "engine/gui/GUIStyle.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/LocDB.h"
#include "profile/shop/RichText.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

constexpr const char* kBadgeFormat = "-{0}%";

// Replaces each `what` in `text`. The search continues after the inserted text, so a replacement
// that itself contains `what` is not expanded again and the loop ends.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

void GuiBundle::Init() {
    countLabel.Init();
    desc.style.Init();
    button.Init();
    skidka.Init();
    backlightFone.style.Init();
    backlightLabel.Init();
    for (GUIBundleIcon& icon : icons)
        icon.Init();
    UpdateStyles();
}

void GuiBundle::UpdateStyles() {
    countLabel.UpdateStyle();
    desc.style.UpdateStyle();
    button.UpdateStyles();
    skidka.UpdateStyles();
    backlightFone.style.UpdateStyle();
    backlightLabel.UpdateStyle();
    for (GUIBundleIcon& icon : icons)
        icon.UpdateStyle();
}

// Draw tests only the label's text for both the band and the label, so a key whose localized text
// is empty shows no band either.
void GuiBundle::SetBacklight(const std::string& locId) {
    if (locId.empty()) {
        backlightFone.text.clear();
        backlightLabel.locID.clear();
        backlightLabel.text.clear();
        return;
    }
    backlightFone.text = " ";
    backlightLabel.locID = locId;
    backlightLabel.text = LocDB::Get(locId);
}

void GuiBundle::InitContent(const ShopDB::Bundle* bundle) {
    if (!bundle) {
        isInited = false;
        return;
    }
    isInited = true;
    InitIcons(*bundle);
    desc.text = GetDescText(*bundle);
    // -1 stands for no discount: SetProcent empties the badge for it unless a real value is put in
    // below.
    int drop = -1;
    const int price = ShopDB::GetBundlePrice(*bundle, drop);
    button.label.text = std::to_string(price);
    // A crystal pack's discount is its saving against the base price per crystal. With a price of
    // 120 for 100 crystals and a crystalCost of 1.5, the ratio is 120 / 100 / 1.5 = 0.8, giving 20
    // percent. A pack dearer than the base gives a negative value and shows no badge. The zero
    // test avoids a division by zero before SetCrystalCost has been called.
    if (bundle->IsCrystal() && crystalCost != 0) {
        const float perCrystal =
            static_cast<float>(price) / static_cast<float>(bundle->crystals) / crystalCost;
        // Halves to even, the default rounding mode.
        drop = static_cast<int>(std::nearbyint((1.0f - perCrystal) * 100.0f));
    }
    skidka.SetProcent(drop, kBadgeFormat);
    skidka.enableSaleLabel = bundle->isSale();
    // Comes last because InitIcons may have added icons and GetDescText may have changed the font
    // size, and both need their styles set up.
    Init();
}

void GuiBundle::InitIcons(const ShopDB::Bundle& bundle) {
    if (bundle.IsCrystal()) {
        icons.clear();
        countLabel.text = bundle.crystals > 0 ? std::to_string(bundle.crystals) : std::string();
        return;
    }
    countLabel.text.clear();
    crystalIcon.texture = nullptr;
    if (icons.empty()) return;
    // Remembered once, because a single icon is moved off this point below. Starting from the
    // moved position would push the icon further up with each refill.
    if (!iconsOrigin_) iconsOrigin_ = icons.front().pos;
    // A copy, not a reference: the resize below may reallocate or shrink the vector and leave a
    // reference dangling.
    const GUIBundleIcon first = icons.front();
    const size_t n = bundle.bonuses.size();
    icons.resize(n, first);
    for (size_t i = 1; i < n; ++i)
        icons[i] = first.Cloned();
    if (n == 0) return;
    const float w = first.fone.rect.width, h = first.fone.rect.height;
    const Vec2 origin = *iconsOrigin_;
    for (size_t i = 0; i < n; ++i) {
        icons[i].SetBonus(bundle.bonuses[i].bonus, bundle.bonuses[i].count);
        icons[i].pos = origin;
    }
    if (n > 1) {
        const float steps = static_cast<float>(n - 1);
        // Despite its name, minIconOffsetX is the largest horizontal step. With a zone 300 wide,
        // icons 100 wide and three bonuses, the step is 200 / 2 = 100, or minIconOffsetX if that
        // is less. The vertical step has no such limit, so the last icon ends up the full spare
        // height above the first.
        const float stepX = std::min((iconsZoneSize.x - w) / steps, minIconOffsetX);
        const float stepY = (iconsZoneSize.y - h) / steps;
        for (size_t i = 0; i < n; ++i) {
            const float k = static_cast<float>(i);
            icons[i].pos = Vec2{origin.x + stepX * k, origin.y - stepY * k};
        }
    } else {
        // A lone icon is raised by half of the spare height, which centres it vertically in the
        // zone.
        icons[0].pos = Vec2{origin.x, origin.y - (iconsZoneSize.y - h) * 0.5f};
    }
}

std::string GuiBundle::GetDescText(const ShopDB::Bundle& bundle) {
    if (bundle.IsCrystal()) return {};
    // Two or more bonuses get a smaller font. This changes the row's own style, so the method is
    // not a pure query.
    desc.style.fontSize = bundle.bonuses.size() < 2 ? 40 : 36;
    const std::string colour = ExtensionMethods::ToHex(piecesColor);
    const std::string pieces = LocDB::Get("PIECES_SHORT");
    std::vector<std::string> parts;
    for (const ShopDB::Bundle::Bonus& b : bundle.bonuses) {
        std::string part = "<color={3}>x{0}</color> {2}";
        part = Replace(part, "{0}", std::to_string(b.count));
        // {1} is the localized pieces text, which the part does not show.
        part = Replace(part, "{1}", pieces);
        part = Replace(part, "{2}", LocDB::Get(ShopDB::GetShortBonusDescLocID(b.bonus)));
        part = Replace(part, "{3}", colour);
        parts.push_back(std::move(part));
    }
    const size_t n = parts.size();
    std::string text;
    for (size_t i = 0; i < n; ++i) {
        text += parts[i];
        // No separator follows the last part. For four to six parts the line breaks come after the
        // second and the fourth, so five parts are laid out as 2, 2 and 1.
        if (i + 1 == n) break;
        if (n <= 3)
            text += "\r\n";
        else if (n <= 6)
            text += i == 1 || i == 3 ? "\r\n" : " ";
        else
            text += " ";
    }
    return text;
}

void GuiBundle::Draw(float offsetX, float offsetY) {
    if (!isInited) return;
    const float x = rect.x + offsetX, y = rect.y + offsetY;
    if (!backlightLabel.text.empty()) backlightFone.Draw(x, y);
    separatorIcon.Draw(x, y);
    // Drawn from last to first, so where icons overlap the earlier one lies on top. The numbers
    // follow in a second pass.
    for (auto it = icons.rbegin(); it != icons.rend(); ++it)
        it->DrawPicture(x, y);
    for (auto it = icons.rbegin(); it != icons.rend(); ++it)
        it->DrawNumbers(x, y);
    crystalIcon.Draw(x, y);
    countLabel.Draw(x, y);
    if (!desc.text.empty())
        RichText::Draw(Rect(desc.rect.x + x, desc.rect.y + y, desc.rect.width, desc.rect.height), desc.text,
                       desc.style);
    button.Draw(x, y);
    skidka.Draw(x, y);
    if (!backlightLabel.text.empty()) backlightLabel.Draw(x, y);
}

std::unique_ptr<GuiExBase> GuiBundle::Clone() const {
    return std::make_unique<GuiBundle>(Cloned());
}

GuiBundle GuiBundle::Cloned() const {
    GuiBundle copy = *this;
    for (size_t i = 0; i < icons.size(); ++i)
        copy.icons[i] = icons[i].Cloned();
    copy.countLabel = countLabel.Cloned();
    copy.desc = desc.Cloned();
    copy.button = button.Cloned();
    copy.skidka = skidka.Cloned();
    copy.backlightFone = backlightFone.Cloned();
    copy.backlightLabel = backlightLabel.Cloned();
    // The copy draws nothing until its own InitContent call. It does keep the remembered icon
    // origin, so its layout starts from the same point.
    copy.isInited = false;
    return copy;
}

} // namespace bd
