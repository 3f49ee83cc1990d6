/*
 * Fills the window once Update finds the state's delivery flag set: GetSocialFriends copies the
 * list into initFriends (all friends) and shown_ (the rows now listed) and sizes the picture
 * slots. NewSearch rebuilds shown_ from initFriends whenever the search text changes, and hands
 * the result back to the state. Drawing walks shown_, skips rows out of view and asks GetAvatar
 * for each picture. Both lists share the same friend objects, so a tick set in a filtered list is
 * still there in the full one. Slots are keyed by position in shown_, so a new list needs
 * ResetSlots.
 */
#include "net/Gui_VKFriendsList.h"

#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/input/Utf8.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "net/EnemyInfo.h"
#include "net/FBHelper.h"
#include "net/RequestObject.h"
#include "screens/states/States.h"

#include <algorithm>
#include <cstdlib>

namespace bd {

namespace {

// A code point compared without regard to case: Latin and Cyrillic capitals become small letters.
char32_t Fold(char32_t c) {
    // The offsets follow Unicode: А to Я lie 32 below their small letters, and the row with Ё lies
    // 80 below, so U+0401 becomes U+0451. Other letters, such as accented Latin ones, come back
    // unchanged.
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0x0410 && c <= 0x042F) return c + 32;
    if (c >= 0x0400 && c <= 0x040F) return c + 80;
    return c;
}

// The characters of `text` folded; a byte that starts no valid sequence stands for itself, outside
// the range of characters.
std::u32string Folded(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        // At least one byte is consumed per turn, so the loop ends even if Next does not advance.
        const size_t next = std::max(utf8::Next(text, i), i + 1);
        std::u32string one;
        if (utf8::Decode(text.substr(i, next - i), one) && one.size() == 1) {
            out.push_back(Fold(one[0]));
            i = next;
        } else {
            // The last code point is 0x10FFFF, so byte 0xFF becomes 0x1100FF and cannot equal a
            // decoded character. Stepping a single byte lets decoding resume at the next valid
            // sequence.
            out.push_back(0x110000 + static_cast<unsigned char>(text[i]));
            ++i;
        }
    }
    return out;
}

} // namespace

// Both sides are folded first, so "ВА" is found in "Иван". An empty search is found in a non-empty
// name, but NewSearch treats that case itself.
bool Gui_VKFriendsList::NameMatches(std::string_view name, std::string_view search) {
    const std::u32string n = Folded(name), s = Folded(search);
    return std::search(n.begin(), n.end(), s.begin(), s.end()) != n.end();
}

void Gui_VKFriendsList::Start() {
    enabledButtons = false;
    Gui_WindowBase2::Start();
    nameStyle.InitUpdate();
    for (GuiExButton* b : {&buttonOk, &buttonCancel, &buttonSearchDel})
        b->InitUpdate();
    UpdateTextStyles();
    States::VKFriendsList.postToWallTxt = LocDB::Get(postToWallId);
}

void Gui_VKFriendsList::UpdateStrings() {
    Gui_WindowBase2::UpdateStrings();
    UpdateTextStyles();
}

void Gui_VKFriendsList::UpdateTextStyles() {
    for (GuiExLabel* l : {&vkHeader, &mainLabel, &friendsLabel, &selectLabel, &buttonOk.label,
                          &buttonCancel.label, &buttonSearchDel.label})
        l->InitUpdate();
}

void Gui_VKFriendsList::Update() {
    Gui_WindowBase2::Update();
    scroller.Update();
    // Reading and clearing the flag in one step handles a delivery once.
    if (State_VKFriendsList::friendsDelivered.exchange(false)) GetSocialFriends();
}

// With 30 as the limit, 12 friends get 12 slots and 200 friends get 30; a negative limit gives
// none. Index -1 marks a free slot.
void Gui_VKFriendsList::ResetSlots(size_t count) {
    const size_t n = std::min(static_cast<size_t>(std::max(COUNT_FRIEND_BUFFER, 0)), count);
    avatars.assign(n, nullptr);
    avatarIdxs.assign(n, -1);
    friendsButtons.assign(n, GUIContent(" "));
}

void Gui_VKFriendsList::GetSocialFriends() {
    FBHelper::getFriendsDelegat = nullptr;
    const Friends list = States::VKFriendsList.GetFriendsList();
    if (!list.empty()) {
        initFriends = list;
        shown_ = list;
        ResetSlots(list.size());
        scroller.Init(static_cast<int>(list.size()));
    }
    // Set even for an empty delivery, so the search field works although there are no rows.
    enabledButtons = true;
}

void Gui_VKFriendsList::NewSearch() {
    if (initFriends.empty()) return;
    enabledButtons = false;
    Friends shown;
    if (searchValue.empty()) {
        shown = initFriends;
    } else {
        for (const auto& f : initFriends)
            if (f && NameMatches(f->name, searchValue)) shown.push_back(f);
    }
    // Row numbers mean other friends after a search, so the old slot assignments have to go. The
    // slot count follows the full list, not the result.
    ResetSlots(initFriends.size());
    scroller.Init(static_cast<int>(shown.size()));
    States::VKFriendsList.SetFriendsList(shown);
    shown_ = std::move(shown);
    enabledButtons = true;
}

// Looks for the slot that already holds the row, then for a free one, then recycles the slot whose
// row is out of view and farthest away. For row 40, with rows 10 and 35 out of view, the distances
// are 30 and 5, so the slot of row 10 is taken.
TexturePtr Gui_VKFriendsList::GetAvatar(int fullIndex) {
    if (!enabledButtons) return RequestObject::avatarDefault;
    const int slots = static_cast<int>(avatarIdxs.size());
    for (int s = 0; s < slots; ++s) {
        if (avatarIdxs[static_cast<size_t>(s)] != fullIndex) continue;
        if (!avatars[static_cast<size_t>(s)]) InitAvatar(fullIndex, s);
        return avatars[static_cast<size_t>(s)];
    }
    int slot = -1;
    for (int s = 0; s < slots && slot < 0; ++s)
        if (avatarIdxs[static_cast<size_t>(s)] == -1) slot = s;
    if (slot < 0) {
        int farthest = -1;
        for (int s = 0; s < slots; ++s) {
            const int row = avatarIdxs[static_cast<size_t>(s)];
            if (scroller.IsCellVisible(row)) continue;
            const int distance = std::abs(row - fullIndex);
            if (distance > farthest) {
                farthest = distance;
                slot = s;
            }
        }
    }
    // Without slots, or with every slot's row in view, the placeholder is drawn and no slot
    // changes hands.
    if (slot < 0) return RequestObject::avatarDefault;
    avatarIdxs[static_cast<size_t>(slot)] = fullIndex;
    InitAvatar(fullIndex, slot);
    return avatars[static_cast<size_t>(slot)];
}

void Gui_VKFriendsList::InitAvatar(int fullIndex, int index) {
    if (index < 0 || static_cast<size_t>(index) >= avatars.size()) return;
    // The placeholder goes in first and stays for a friend without a picture address.
    avatars[static_cast<size_t>(index)] = RequestObject::avatarDefault;
    if (fullIndex < 0 || static_cast<size_t>(fullIndex) >= shown_.size()) return;
    const EnemyInfo* user = shown_[static_cast<size_t>(fullIndex)].get();
    if (user && !user->vkPhotoUrl.empty())
        RequestObject::LoadAvatarsByUrl(user->vkPhotoUrl, RequestObject::ArrayOf(avatars, Ref<Object>(this)),
                                        index);
}

void Gui_VKFriendsList::OnClientRect() {
    vkHeader.Draw();
    vkIcon.Draw();
    current = States::VKFriendsList.is_current();
    const bool saved = GUI::enabled;
    // The search field and rows need a delivered list, while OK and Cancel below need only this
    // state to be current, so the player can leave before the friends arrive.
    GUI::enabled = saved && current && enabledButtons;
    const std::string typed = GUI::TextField(searchRect, searchValue, 0,
                                             GUI::skin ? GUI::skin->GetStyle(searchStyle) : GUIStyle::none());
    if (GUI::enabled && GUI::changed && typed != searchValue) {
        searchValue = typed;
        // The rows have just changed, so the rest of this pass is skipped; the enabled flag must
        // be put back before returning.
        NewSearch();
        GUI::enabled = saved;
        return;
    }
    searchIcon.Draw();
    buttonSearchDel.Draw();
    if (buttonSearchDel.lastPressed) {
        searchValue.clear();
        NewSearch();
    }
    GuiGamers();
    GUI::enabled = saved && current;
    mainLabel.Draw();
    friendsLabel.Draw();
    selectLabel.Draw();
    buttonOk.Draw();
    const bool ok = buttonOk.lastPressed;
    buttonCancel.Draw();
    const bool cancel = buttonCancel.lastPressed;
    GUI::enabled = saved;
    // Acted on after both buttons are drawn and the enabled flag is restored, since Return leaves
    // the state. OK wins if both report a press.
    if (ok) {
        States::VKFriendsList.PostToWall();
        Return();
    } else if (cancel) {
        Return();
    }
}

void Gui_VKFriendsList::GuiGamers() {
    // Sliding is handled before the rows read their positions. DrawGamers can return early, so the
    // group is opened and closed here.
    scroller.UpdateSliding();
    GUI::BeginGroup(scroller.scrollRect);
    DrawGamers();
    GUI::EndGroup();
}

void Gui_VKFriendsList::DrawGamers() {
    if (!enabledButtons || shown_.empty()) return;
    const GUIStyle& style = GUI::skin ? GUI::skin->GetStyle(buttonStyle) : GUIStyle::none();
    // Counts drawn rows, not list positions, because friendsButtons is only as long as the slots;
    // rows beyond it get the same blank content.
    size_t k = 0;
    for (size_t row = 0; row < shown_.size(); ++row) {
        const int r = static_cast<int>(row);
        if (!scroller.IsCellVisible(r)) continue;
        EnemyInfo* user = shown_[row].get();
        if (!user) continue;
        const float y = scroller.GetScrolledValue(r) + buttonRect.y;
        const TexturePtr picture = GetAvatar(r);
        const Rect rowRect(buttonRect.x, y, buttonRect.width, buttonRect.height);
        const bool saved = GUI::enabled;
        GUI::enabled = saved && current;
        const GUIContent content = k < friendsButtons.size() ? friendsButtons[k] : GUIContent(" ");
        // The button comes first so that the picture, tick and name are painted over it.
        if (SoundButton::BtnSnd(GUI::Button(rowRect, content, style))) user->select = !user->select;
        // The hover colour tints only the friend's picture; white is restored before the tick is
        // drawn.
        if (current && GUI::enabled && rowRect.Contains(Event::current().mousePosition()))
            GUI::color = overColor;
        GUI::enabled = saved;
        // Moves a rectangle from row to list coordinates: with the row at y 120 and buttonRect.x
        // 0, (5, 5, 40, 40) becomes (5, 125, 40, 40).
        auto at = [&](const Rect& r2) { return Rect(buttonRect.x + r2.x, y + r2.y, r2.width, r2.height); };
        if (picture) GUI::DrawTexture(at(avatarRect), picture);
        GUI::color = Color::White();
        const TexturePtr& tick = user->select ? checkBoxIcon : checkBoxOffIcon;
        if (tick) GUI::DrawTexture(at(checkBoxRect), tick);
        if (separatorIcon) GUI::DrawTexture(at(separatorRect), separatorIcon);
        GUI::Label(at(nameRect), GUIContent(user->name), nameStyle);
        ++k;
    }
}

// Leaves as Cancel does, without posting the invitation.
void Gui_VKFriendsList::OnEscape() {
    Return();
}

void Gui_VKFriendsList::Return() {
    States::VKFriendsList.OnReturn();
}

} // namespace bd
