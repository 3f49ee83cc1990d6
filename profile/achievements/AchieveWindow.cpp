/*
 * Draws an achievement's plate with immediate-mode GUI calls. Awake prepares the text styles from
 * the game skin, Init copies the content from an achievement, and Draw uses both on each GUI pass.
 * Without a background picture the plate's size is 0.
 */
#include "profile/achievements/AchieveWindow.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "foundation/LocDB.h"
#include "profile/achievements/Achievement.h"
#include "screens/gui/GUIExtension.h"

namespace bd {

void AchieveWindow::Awake() {
    const std::shared_ptr<GUISkin> skin = GUIExtension::GameSkin();
    const GUIStyle& base = skin->GetStyle(fontName);
    nameStyle.Init(base);
    descStyle.Init(base);
    // Runs after both Init calls, so the styles' own settings go on top of the skin's base.
    UpdateTextStyle();
}

void AchieveWindow::UpdateTextStyle() {
    nameStyle.UpdateStyle();
    descStyle.UpdateStyle();
}

void AchieveWindow::Init(const Achievement& achievement) {
    icon = achievement.icon;
    achieve_name = LocDB::Get(achievement.strIdName);
    desc = LocDB::Get(achievement.strIdDesc);
}

float AchieveWindow::GetWidth() const {
    return fone ? static_cast<float>(fone->width()) : 0;
}

float AchieveWindow::GetHeight() const {
    return fone ? static_cast<float>(fone->height()) : 0;
}

void AchieveWindow::Draw() {
    GUI::skin = GUIExtension::GameSkin();
    // The tint is shared GUI state and applies to the icon, the background and both texts until
    // the reset at the end.
    if (disabled) GUI::color = disabledColor;
    if (icon)
        GUI::DrawTexture(Rect(iconRect.x + pos.x, iconRect.y + pos.y, iconRect.width, iconRect.height), icon);
    // Drawn after the icon, so it lies over the icon where they overlap.
    if (fone) GUI::DrawTexture(Rect(pos.x, pos.y, GetWidth(), GetHeight()), fone);
    if (nameRect.width > 0)
        GUI::Label(Rect(nameRect.x + pos.x, nameRect.y + pos.y, nameRect.width, nameRect.height),
                   GUIContent(achieve_name), nameStyle);
    if (descRect.width > 0)
        GUI::Label(Rect(descRect.x + pos.x, descRect.y + pos.y, descRect.width, descRect.height),
                   GUIContent(desc), descStyle);
    GUI::color = Color::White();
}

} // namespace bd
