/*
 * Holds what the friend windows share: a cell's button, its pictures, the letter's flight and the
 * closing rules. A derived window does the layout and owns the counter and send-all flag, which
 * are reached through virtual methods. For a cell it calls CellButton and then DrawCellParts, with
 * current, gamersButtons and letAnim already set. A choice marks the friend and starts a tween,
 * and the tween's end calls EndFlyLetter, where the derived window decides whether to close.
 */
#include "net/Gui_FriendsBase.h"

#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/tween/Tweens.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMap.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "net/EnemyInfo.h"
#include "net/Internet.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "screens/states/States.h"

namespace bd {

int Gui_FriendsBase::LetterType() {
    return States::letterFriends.letterType;
}

// Each letter type has its own flag on the friend, so a gift of gold does not block a life. A type
// without a flag counts as not sent, which leaves the cell open to choice.
bool Gui_FriendsBase::IsSentFor(const EnemyInfo& user, int type) {
    using T = CommandProcessor::LETTER_TYPE;
    switch (static_cast<T>(type)) {
    case T::EXTRA_LIVE:
        return user.sendedLive;
    case T::SEND_GOLD:
        return user.sendedGold;
    case T::REQUEST_FOR_HELP_LIVE:
        return user.sendedLiveRequest;
    case T::REQUEST_FOR_HELP_GOLDEN_KEY:
        return user.sendedKeyRequest;
    case T::SEND_CRISTALS:
        return user.sendedCrystalls;
    default:
        return false;
    }
}

// Points at the map state's own list rather than a copy, and is null when there is none. Fetch it
// anew for each use instead of keeping it.
const Gui_FriendsBase::Friends* Gui_FriendsBase::FriendList() {
    const auto& users = States::select_level.users;
    return users ? &*users : nullptr;
}

// Falls back to the default picture when there are no avatars, the index is out of range or the
// slot is empty: index 5 with five avatars gets the default.
TexturePtr Gui_FriendsBase::MapAvatar(int index) {
    const auto& avatars = States::select_level.avatars;
    if (avatars && index >= 0 && static_cast<size_t>(index) < avatars->size() &&
        (*avatars)[static_cast<size_t>(index)])
        return (*avatars)[static_cast<size_t>(index)];
    return RequestObject::avatarDefault;
}

bool Gui_FriendsBase::LetterStateCurrent() {
    return States::letterFriends.is_current();
}

void Gui_FriendsBase::Start() {
    Gui_WindowBase2::Start();
    nameStyle.InitUpdate();
    newFriendContent = GUIContent(" ");
}

void Gui_FriendsBase::Update() {
    Gui_WindowBase2::Update();
    // The base update may already have started the window's removal, and closing must not be run
    // on top of it.
    if (IsDestroying()) return;
    if (!Internet::inetExist && !showErrorDialog) {
        // Set first, so the message is shown once even if Update runs again before the window is
        // gone.
        showErrorDialog = true;
        CloseWindow();
        States::message.Show("NET_PROBLEMS", "NET_INET_NOT_EXIST");
        return;
    }
    if (States::select_level.needReloadMap) CloseWindow();
}

// Leaves the state without sending anything itself; a window that has letters to send must do so
// before this call.
void Gui_FriendsBase::CloseWindow() {
    States::letterFriends.OnReturn();
}

void Gui_FriendsBase::CellButton(int i, const Rect& cell, EnemyInfo& user, bool joyPressed) {
    const bool sent = isUserAlreadySend(user);
    const bool saved = GUI::enabled;
    // A chosen or already served friend keeps the button, but disabled, and so does the whole grid
    // while another state is in front.
    GUI::enabled = saved && current && !user.select && !sent;
    const GUIStyle& style = GUI::skin ? GUI::skin->GetStyle(buttonStyle) : GUIStyle::none();
    const bool clicked = SoundButton::BtnSnd(GUI::Button(cell, gamersButtons[static_cast<size_t>(i)], style));
    GUI::enabled = saved;
    // Needed besides the disabled button, because a gamepad press and the send-all flag do not
    // pass through GUI::enabled.
    if (user.select || sent) return;
    if (clicked || joyPressed || SendAllSet()) Choose(i, user);
}

// Call it once per friend: a second call would lower the counter twice. The counter drops at the
// choice, not at the landing, so it tells how many friends are still to be chosen.
void Gui_FriendsBase::Choose(int i, EnemyInfo& user) {
    user.select = true;
    --NotSentCount();
    if (!SendAllSet() && SoundDB::instance) SoundManager::Play(SoundDB::instance->sendLetter);
    LetterAnim& anim = letAnim[static_cast<size_t>(i)];
    anim.rect = startLetterRect;
    // The tween writes into the cell's stored rect and drawing reads it on each pass, which is
    // what makes the letter move. The element must stay at its address until the tween ends.
    Tweens::RectTo(TweenTarget(this), &anim.rect, sendedLetterRect, timeLetterOut)
        ->SetEase(easeTypeLetter)
        .SetRealTime()
        .OnComplete([this] {
            // Landing may close the window, so it is ignored once removal has begun.
            if (!IsDestroying()) EndFlyLetter();
        });
}

// Leaves GUI::color changed, so the caller must set it back after drawing what is to be tinted.
void Gui_FriendsBase::TintWhenOver(const Rect& rect) const {
    if (current && GUI::enabled && rect.Contains(Event::current().mousePosition())) GUI::color = overColor;
}

void Gui_FriendsBase::DrawCellParts(int i, const Rect& cell, const EnemyInfo& user, const TexturePtr& picture,
                                    const Rect& pictureRect, const Rect& frameRect, const TexturePtr& icon) {
    TintWhenOver(cell);
    if (picture) GUI::DrawTexture(pictureRect, picture);
    if (ramka) GUI::DrawTexture(frameRect, ramka);
    const Vec2 at{cell.x, cell.y};
    if (user.select) {
        // A friend served earlier shows the letter at its final place, while one chosen now shows
        // it wherever the tween has got to. Both rects are relative to the cell: x 20 in a cell at
        // x 100 is drawn at 120.
        const Rect& r = isUserAlreadySend(user) ? sendedLetterRect : letAnim[static_cast<size_t>(i)].rect;
        if (sendedLetter) GUI::DrawTexture(Rect(r.x + at.x, r.y + at.y, r.width, r.height), sendedLetter);
    } else if (icon) {
        GUI::DrawTexture(Rect(startLetterRect.x + at.x, startLetterRect.y + at.y, startLetterRect.width,
                              startLetterRect.height),
                         icon);
    }
    GUI::Label(Rect(cell.x + nameRect.x, cell.y + nameRect.y, cell.width + nameRect.width,
                    cell.height + nameRect.height),
               GUIContent(user.name), nameStyle);
    GUI::color = Color::White();
}

// Returns true when the press opened the friends list. Without a social login nothing is drawn,
// and a gamepad press is ignored too.
bool Gui_FriendsBase::DrawNewFriendCell(const Rect& cell, const Rect& frameRect, bool joyPressed) {
    if (!LoginManager::socialLogged) return false;
    const GUIStyle& style = GUI::skin ? GUI::skin->GetStyle(buttonStyle) : GUIStyle::none();
    // The button covers the frame, not the cell, and comes first so that the icon and frame are
    // drawn over it.
    const bool clicked = SoundButton::BtnSnd(GUI::Button(frameRect, newFriendContent, style));
    TintWhenOver(frameRect);
    if (newFriendIcon)
        GUI::DrawTexture(Rect(cell.x + newFriendIconRect.x, cell.y + newFriendIconRect.y,
                              newFriendIconRect.width, newFriendIconRect.height),
                         newFriendIcon);
    if (ramka) GUI::DrawTexture(frameRect, ramka);
    GUI::Label(Rect(cell.x + nameRect.x, cell.y + nameRect.y, cell.width + nameRect.width,
                    cell.height + nameRect.height),
               GUIContent(LocDB::Get("ADD_FRIEND")), nameStyle);
    GUI::color = Color::White();
    if (!clicked && !joyPressed) return false;
    LoginManager::ShowFriendsList(AddFriendSource());
    return true;
}

// Sets the flag in two places, the manager and the window's own child maps of that name, so that
// both hold the same value.
void Gui_FriendsBase::SetJoySkip(const std::string& map, const std::string& control, bool skip) {
    if (JoyManager* jm = JoyManager::instance()) jm->SetSkipFlag(map, control, skip);
    for (JoyMap* own : gameObject()->GetComponentsInChildren<JoyMap>(true))
        if (own->gameObject()->name == map) own->SetSkipFlag(control, skip);
}

// Called on each drawing pass, so the last value is remembered and the search through child maps
// runs just on a change. The memory ignores the map's name: use one map per window, and change
// this control's flag through here.
void Gui_FriendsBase::SkipSendAll(const std::string& map, bool skip) {
    if (sendAllSkipped_ == static_cast<int>(skip)) return;
    sendAllSkipped_ = static_cast<int>(skip);
    SetJoySkip(map, "SendAll", skip);
}

} // namespace bd
