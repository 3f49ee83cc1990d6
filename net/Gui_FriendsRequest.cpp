/*
 * Draws the grid in which the player picks friends to ask for a life or a golden key, and sends
 * the picked requests when the window closes. Start marks the friends asked before and counts the
 * rest in countSelect. The base class runs the choosing and the letter flight, then calls
 * EndFlyLetter, which closes the window once nobody is left or send-all was pressed. Picks live in
 * the select flag of the shared EnemyInfo objects, not in the window. That lets the static
 * SendLetters build the letters later, when the connection is there and the window may be gone.
 */
#include "net/Gui_FriendsRequest.h"

#include "engine/core/Ref.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUISkin.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "foundation/Utils.h"
#include "net/Connector.h"
#include "net/EnemyInfo.h"
#include "net/Internet.h"
#include "net/Letter.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

#include <vector>

namespace bd {

using LT = CommandProcessor::LETTER_TYPE;

// Rounds up: 2 friends give (2 + 1 + 2) / 3 = 1 row, 3 friends give 6 / 3 = 2, and an empty list
// still gives 1.
int Gui_FriendsRequest::RowsFor(int friends) {
    // The add-friend cell counts as one more cell.
    return (friends + 1 + COUNT_GAMER_ON_ROW - 1) / COUNT_GAMER_ON_ROW;
}

// Any type but the golden key request counts as a life request, so texts, icon and invite source
// fall back to the life ones.
bool Gui_FriendsRequest::IsLifeRequest() const {
    return LetterType() != static_cast<int>(LT::REQUEST_FOR_HELP_GOLDEN_KEY);
}

void Gui_FriendsRequest::Start() {
    Gui_FriendsBase::Start();
    if (const Friends* list = FriendList()) {
        countUsers = static_cast<int>(list->size());
        // Starts from the full list and drops by one for each friend asked before: 5 friends with
        // 2 asked leave 3.
        countSelect = countUsers;
        letAnim.assign(static_cast<size_t>(countUsers), LetterAnim{});
        gamersButtons.assign(static_cast<size_t>(countUsers), GUIContent(" "));
        for (const auto& user : *list) {
            if (!user) continue;
            // Overwrites a mark left in the shared object by an earlier visit. Friends asked
            // before are marked too, so SendLetters has to filter them out again.
            user->select = isUserAlreadySend(*user);
            if (user->select) --countSelect;
        }
        scroller.Init(RowsFor(countUsers));
        RequestObject::UpdateAvatars(static_cast<int>(avatarRect.width), static_cast<int>(avatarRect.height));
    }
    UpdateTextStyles();
}

void Gui_FriendsRequest::UpdateStrings() {
    Gui_FriendsBase::UpdateStrings();
    UpdateTextStyles();
}

// headerLabel holds the finished text and not its key, so it has to be fetched anew whenever the
// strings change.
void Gui_FriendsRequest::UpdateTextStyles() {
    headerLabel = LocDB::Get(IsLifeRequest() ? "GET_LIVE" : "GET_KEY");
    mainLabel.locID = IsLifeRequest() ? "FRIEND_NEED_LIFE" : "FRIEND_NEED_KEY";
    mainLabel.InitUpdate();
    sendAllLabel.InitUpdate();
}

bool Gui_FriendsRequest::isUserAlreadySend(const EnemyInfo& user) const {
    const int type = LetterType();
    // For these two types no friend counts as asked, whatever flags are stored.
    if (type == 3 || type == 6) return false;
    return IsSentFor(user, type);
}

std::string Gui_FriendsRequest::AddFriendSource() const {
    return IsLifeRequest() ? "life" : "locked";
}

void Gui_FriendsRequest::Update() {
    Gui_FriendsBase::Update();
    // The base Update may have begun to destroy the window, and nothing below may run then.
    if (IsDestroying()) return;
    scroller.Update();
    Connector* c = Connector::instance();
    if (!c->dlgMessage.empty()) {
        // Copied and cleared before it is shown, so one message opens the dialog once and not on
        // every frame.
        const std::string text = c->dlgMessage;
        c->dlgMessage.clear();
        States::message.Show("NET_PROBLEMS", text);
    }
    if (sendAnalytics) {
        sendAnalytics = false;
        const Profile* p = Profile::current.get();
        AnalyticManager::Analytics(IsLifeRequest() ? "Life_Add_Friend_Action" : "Locked_Level_Friend_Action",
                                   "Level=" + Utils::GetLevelStr(p ? p->cur_level : 0));
    }
}

void Gui_FriendsRequest::DrawHeader() {
    if (headerLabel.empty()) return;
    BeginDrawLayoutLine(headerOffset);
    GUILayout::Label(GUIContent(headerLabel), GUI::skin->GetStyle(headerStyleName),
                     {GUILayout::ExpandWidth(false)});
    EndDrawLayoutLine();
}

void Gui_FriendsRequest::OnClientRect() {
    current = LetterStateCurrent();
    const bool saved = GUI::enabled;
    GUI::enabled = saved && current;
    mainLabel.Draw();
    GuiGamers();
    DrawSendAll();
    GUI::enabled = saved;
}

void Gui_FriendsRequest::GuiGamers() {
    scroller.UpdateSliding();
    GUI::BeginGroup(scroller.scrollRect);
    DrawLetters();
    GUI::EndGroup();
}

void Gui_FriendsRequest::DrawLetters() {
    const Friends* list = FriendList();
    const TexturePtr& icon = IsLifeRequest() ? letterIconLive : letterIconKey;
    // Declared outside the loop because its end value places the add-friend cell right after the
    // friends, or in the first cell when there is no list.
    int i = 0;
    auto cellAt = [&](int k) {
        // Index 4 gives row 1, column 1. The height comes from the scroller, so gaps.y plays no
        // part here.
        const int row = k / COUNT_GAMER_ON_ROW, column = k % COUNT_GAMER_ON_ROW;
        return Rect(buttonRect.x + column * (buttonRect.width + gaps.x),
                    scroller.GetScrolledValue(row) + buttonRect.y, buttonRect.width, buttonRect.height);
    };
    // Bounded by countUsers as well as by the list, since letAnim and gamersButtons got their size
    // in Start.
    for (; list && i < countUsers && static_cast<size_t>(i) < list->size(); ++i) {
        EnemyInfo* user = (*list)[static_cast<size_t>(i)].get();
        if (!user) continue;
        const Rect cell = cellAt(i);
        // Rows out of view take no input and draw nothing.
        if (!scroller.IsCellVisible(i / COUNT_GAMER_ON_ROW)) continue;
        CellButton(i, cell, *user, false);
        const Rect picture(cell.x + avatarRect.x, cell.y + avatarRect.y, avatarRect.width, avatarRect.height);
        const Rect frame(cell.x + ramkaRect.x, cell.y + ramkaRect.y, avatarRect.width + ramkaRect.width,
                         avatarRect.height + ramkaRect.height);
        DrawCellParts(i, cell, *user, MapAvatar(i), picture, frame, icon);
    }
    DrawNewFriendBtn(cellAt(i), i / COUNT_GAMER_ON_ROW);
}

void Gui_FriendsRequest::DrawNewFriendBtn(const Rect& rect, int row) {
    if (!scroller.IsCellVisible(row)) return;
    const Rect frame(rect.x + ramkaRect.x, rect.y + ramkaRect.y, avatarRect.width + ramkaRect.width,
                     avatarRect.height + ramkaRect.height);
    DrawNewFriendCell(rect, frame, false);
}

void Gui_FriendsRequest::DrawSendAll() {
    const bool saved = GUI::enabled;
    const bool on = current && !alreadySend && countSelect > 0;
    SkipSendAll(kJoyMap, !on);
    GUI::enabled = saved && on;
    const GUIStyle& style = GUI::skin ? GUI::skin->GetStyle(sendAllStyle) : GUIStyle::none();
    const bool clicked = SoundButton::BtnSnd(GUI::Button(sendAllBtn, GUIContent(), style));
    if (sendAllIcon)
        GUI::DrawTexture(Rect(sendAllBtn.x + sendAllRect.x, sendAllBtn.y + sendAllRect.y, sendAllRect.width,
                              sendAllRect.height),
                         sendAllIcon);
    sendAllLabel.Draw(sendAllBtn.x, sendAllBtn.y);
    // The gamepad press does not pass through GUI::enabled, so it is tested against the same
    // condition here.
    const bool pressed = on && (clicked || JoyManager::IsPressed("SendAll"));
    GUI::enabled = saved;
    if (!pressed) return;
    // Sends nothing itself: the base class reads the flag through SendAllSet and chooses cells by
    // it.
    alreadySend = true;
    if (SoundDB::instance) SoundManager::Play(SoundDB::instance->sendLetter);
}

void Gui_FriendsRequest::EndFlyLetter() {
    // While friends are left and send-all was not pressed, the window stays open for the next
    // pick. readyToClose keeps the closing to one time.
    if (readyToClose || !(alreadySend || countSelect <= 0)) return;
    readyToClose = true;
    OnEscape();
}

void Gui_FriendsRequest::OnEscape() {
    Return();
}

void Gui_FriendsRequest::OnEnterPressed() {
    Return();
}

void Gui_FriendsRequest::Return() {
    if (Internet::inetExist && LoginManager::socialLogged) {
        const Friends* list = FriendList();
        bool chosen = false;
        for (size_t i = 0; list && i < list->size(); ++i)
            chosen = chosen || ((*list)[i] && (*list)[i]->select);
        if (!list) {
            RequestObject::HideConnect = true;
        } else if (chosen) {
            const int type = LetterType();
            // The connection may come after the window has closed, so the callback takes the type
            // by value and checks the reference before touching the window.
            Ref<Gui_FriendsRequest> self(this);
            RequestObject::WaitConnection(
                [type, self] {
                    Gui_FriendsRequest* w = self.get();
                    if (SendLetters(type) && w) w->sendAnalytics = true;
                },
                [] { FailSendLetter(); });
        }
    }
    CloseWindow();
}

bool Gui_FriendsRequest::SendLetters(int type) {
    const auto& users = States::select_level.users;
    std::vector<Letter> letters;
    if (users) {
        for (const auto& user : *users) {
            // The mark alone is not enough, as Start also sets it for friends asked before. With 3
            // marked friends of whom 1 was asked, 2 letters go out.
            if (!user || !user->select || IsSentFor(*user, type)) continue;
            letters.emplace_back(user->socialId, static_cast<LT>(type), user->name);
            if (type == static_cast<int>(LT::REQUEST_FOR_HELP_GOLDEN_KEY))
                user->sendedKeyRequest = true;
            else
                user->sendedLiveRequest = true;
        }
    }
    // Happens, for example, when the marked friends were all asked on an earlier visit.
    if (letters.empty()) {
        RequestObject::HideConnect = true;
        return false;
    }
    Connector::instance()->SendLetters(letters);
    return true;
}

} // namespace bd
