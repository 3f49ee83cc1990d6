/*
 * Shows what keeps a level locked and the ways to open it: stars, a pass for gold or keys from
 * friends. The data_ fields must be filled before Start, which turns them into the star text and
 * the discount badge and collects the pictures of the friends whose keys have arrived.
 * OnClientRect draws from these prepared values, and the purchase waits for the gold confirmation
 * before it is handed to States::no_stars.
 */
#include "profile/shop/Gui_NoStars.h"

#include "engine/gui/GUI.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "net/CommandProcessor.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_GoldWasteConfirm.h"
#include "profile/shop/RichText.h"
#include "screens/states/States.h"

namespace bd {

namespace {

Rect Moved(const Rect& r, float dx, float dy) {
    return Rect(r.x + dx, r.y + dy, r.width, r.height);
}

} // namespace

// Having exactly enough stars already counts as enough: 14 of 15 takes the noStars colour, 15 of
// 15 the okStars one. Only the collected number is coloured, not the needed one.
std::string Gui_NoStars::StarsText(int curStars, int needStars, Color noStars, Color okStars) {
    const std::string colour = ExtensionMethods::ToHex(curStars < needStars ? noStars : okStars);
    return "<color=" + colour + ">" + std::to_string(curStars) + "</color>/" + std::to_string(needStars);
}

void Gui_NoStars::Start() {
    const Profile* p = Profile::current.get();
    if (p && p->cur_level == kWitchLevel && !p->cur_level_played) label3Id = kWitchLabel;
    starsStringStyle.Init();
    priceStringStyle.Init();
    buttonFriends.Init();
    Gui_BaseInfoWindow::Start();
    UpdateStrings();
    starsString = StarsText(data_curStars, data_needStars, noStarsColor, okStarsColor);
    // Null without a profile; DrawKeys then takes the number of received keys as 0 and shows every
    // slot locked.
    levelKeys = Profile::current ? Profile::current->GetKeys(Profile::current->cur_level) : nullptr;
    if (levelKeys) InitAvatars();
    if (data_drop_procent > 0) {
        skidka.enableSaleLabel = false;
        skidka.SetProcent(data_drop_procent, kBadgeFormat);
        skidka.Init();
    }
}

void Gui_NoStars::UpdateStrings() {
    Gui_BaseInfoWindow::UpdateStrings();
    headerLocalizedString += " " + std::to_string(data_levelNum);
}

void Gui_NoStars::UpdateStyles() {
    Gui_BaseInfoWindow::UpdateStyles();
    starsStringStyle.UpdateStyle();
    priceStringStyle.UpdateStyle();
    buttonFriends.UpdateStyles();
    skidka.UpdateStyles();
}

void Gui_NoStars::InitAvatars() {
    avatars.clear();
    if (!levelKeys) return;
    const int filled = levelKeys->Count();
    // Sized in full before the loop, because LoadAvatars is given the array together with an index
    // into it, and that slot has to exist.
    avatars.resize(static_cast<size_t>(filled));
    const Profile* p = Profile::current.get();
    for (int i = 0; i < filled; ++i) {
        const std::string& id = levelKeys->socialIds[static_cast<size_t>(i)];
        const State_SelectLevel& map = States::select_level;
        const int friendIndex = map.GetFriendIndex(id);
        // The friend index is checked against both ends of the map's picture list, which may be
        // absent or shorter than the index suggests.
        if (friendIndex >= 0 && map.avatars && static_cast<size_t>(friendIndex) < map.avatars->size()) {
            avatars[static_cast<size_t>(i)] = (*map.avatars)[static_cast<size_t>(friendIndex)];
        } else if (p && p->socialType == SOCIAL_TYPE::FB) {
            // The array is a member of this window, so a Ref to the window goes along with it.
            RequestObject::LoadAvatars(id, RequestObject::ArrayOf(avatars, Ref<Object>(this)), i);
        }
    }
}

// The rectangles are relative to a slot, and each slot moves them by its own offset. With a start
// of 100 and a gap of 60 the slots lie at 100, 160 and 220. Later textures cover earlier ones, so
// the frame goes over the picture and the key over both.
void Gui_NoStars::DrawKeys() {
    const int filled = levelKeys ? levelKeys->Count() : 0;
    for (int k = 0; k < LevelKeys::MAX_KEY_COUNT; ++k) {
        const float dx = keysStartPos.x + static_cast<float>(k) * xGap, dy = keysStartPos.y;
        if (k < filled) {
            if (openIcon) GUI::DrawTexture(Moved(lockIconRect, dx, dy), openIcon);
            const size_t i = static_cast<size_t>(k);
            // Looked up at each draw, so a picture that is filled in later replaces the default
            // without further work.
            const TexturePtr picture = i < avatars.size() && avatars[i] ? avatars[i] : defaultAvatar;
            if (picture) GUI::DrawTexture(Moved(avatarRect, dx, dy), picture);
            if (ramkaAvatar) GUI::DrawTexture(Moved(ramkaAvatarRect, dx, dy), ramkaAvatar);
            if (keyIcon) GUI::DrawTexture(Moved(keyIconRect, dx, dy), keyIcon);
        } else if (lockIcon) {
            GUI::DrawTexture(Moved(lockIconRect, dx, dy), lockIcon);
        }
    }
}

void Gui_NoStars::OnClientRect() {
    if (!foneStyle.empty()) {
        const GUIStyle& panel = GUI::skin->GetStyle(foneStyle);
        for (const Rect& r : {foneRect1, foneRect2})
            GUI::Label(r, GUIContent(), panel);
    }
    const bool wasEnabled = GUI::enabled;
    // Keeps this window's buttons and pad keys quiet while the letter to friends is the current
    // state; the shared flag is put back at the end.
    if (States::letterFriends.is_current()) GUI::enabled = false;
    Gui_BaseInfoWindow::OnClientRect();
    RichText::Draw(starsStringRect, starsString, starsStringStyle);
    buttonFriends.Draw();
    if (GUI::enabled &&
        (buttonFriends.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("FriendsKey"))))
        States::select_level.ShowLetterFriends(
            static_cast<int>(CommandProcessor::LETTER_TYPE::REQUEST_FOR_HELP_GOLDEN_KEY));
    GUI::Label(priceStringRect, GUIContent(" " + std::to_string(data_price)), priceStringStyle);
    if (moneyIcon) GUI::DrawTexture(moneyIconRect, moneyIcon);
    if (!label3Id.empty()) GUI::Label(label3Rect, GUIContent(LocDB::Get(label3Id)), labelStyle);
    if (!label4Id.empty()) GUI::Label(label4Rect, GUIContent(LocDB::Get(label4Id)), labelStyle);
    DrawKeys();
    if (data_drop_procent > 0) skidka.Draw();
    GUI::enabled = wasEnabled;
}

void Gui_NoStars::OnBuyLevelPass() {
    StartRoutine(DoBuy());
}

// The lambda writes to a local of the suspended routine, so the answer survives the wait. After
// the wait no member of the window is used, only the shared state.
Routine Gui_NoStars::DoBuy() {
    if (data_price <= 0) co_return;
    bool yes = false;
    co_await Gui_GoldWasteConfirm::AskToSpend(data_price, [&yes] { yes = true; });
    if (yes) States::no_stars.OnBuyLevelPass();
}

} // namespace bd
