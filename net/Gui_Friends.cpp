/*
 * Lays out up to five friends from the map state's list, followed by an add-friend cell, and turns
 * the chosen ones into letters when the window closes. PrepareUserList comes before drawing
 * because it sizes the per-cell arrays that the base class indexes. The base class handles
 * choosing and the flying letter, and reaches this window's counter and send-all flag through
 * virtual methods. A landed letter may lead through EndFlyLetter to OnEscape, which builds the
 * letters, hands them to the connection wait and closes.
 */
#include "net/Gui_Friends.h"

#include "engine/gui/GUI.h"
#include "engine/random/Random.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "net/Connector.h"
#include "net/EnemyInfo.h"
#include "net/Internet.h"
#include "net/LoginManager.h"
#include "net/RequestObject.h"
#include "screens/states/States.h"

#include <algorithm>

namespace bd {

using LT = CommandProcessor::LETTER_TYPE;

void Gui_Friends::Start() {
    Gui_FriendsBase::Start();
    levelStyle.InitUpdate();
    sendAllButton.InitUpdate();
    mainTextLabel.InitUpdate();
    sendAllTextLabel.InitUpdate();
    PrepareUserList();
    UpdateTextStyles();
}

void Gui_Friends::UpdateStrings() {
    Gui_FriendsBase::UpdateStrings();
    UpdateTextStyles();
}

void Gui_Friends::UpdateTextStyles() {
    for (GuiExLabel* label : {&mainTextLabel, &sendAllTextLabel, &sendAllButton.label})
        label->InitUpdate();
}

// Judged by the letter type the window was opened for, not by the gift in user.type.
bool Gui_Friends::isUserAlreadySend(const EnemyInfo& user) const {
    return IsSentFor(user, LetterType());
}

// Resets the cells for the friends shown. With eight friends, two of the first five already sent
// to, countUsers becomes 5 and countNotSendUsers 3.
void Gui_Friends::PrepareUserList() {
    const Friends* list = FriendList();
    if (!list) {
        countNotSendUsers = 0;
        return;
    }
    countUsers = std::min(COUNT_GAMER_ON_PAGE, static_cast<int>(list->size()));
    countNotSendUsers = countUsers;
    // Choose gives its tween a pointer into this vector, so the list must not be prepared again
    // while a letter is flying: assign may move or reset the elements.
    letAnim.assign(static_cast<size_t>(countUsers), LetterAnim{});
    gamersButtons.assign(static_cast<size_t>(countUsers), GUIContent(" "));
    for (int i = 0; i < countUsers; ++i) {
        EnemyInfo* user = (*list)[static_cast<size_t>(i)].get();
        if (!user) continue;
        user->index = States::select_level.GetIndex(user);
        // A friend already sent to starts out as selected, so the cell shows the delivered letter
        // and refuses a choice.
        user->select = isUserAlreadySend(*user);
        if (user->select) --countNotSendUsers;
        // Drawn values below 6 give crystals and the rest gold, anew each time the list is
        // prepared.
        user->type = Random::Range(0, 10) < 6 ? LT::SEND_CRISTALS : LT::SEND_GOLD;
        SetJoySkip(kJoyMap, buttonGamersNames[static_cast<size_t>(i)], false);
    }
    // The control after the last friend belongs to the add-friend cell. Five friends use indices 0
    // to 4 and this one uses 5, the last name, so a larger page needs more names.
    SetJoySkip(kJoyMap, buttonGamersNames[static_cast<size_t>(countUsers)], false);
    RequestObject::UpdateAvatars(static_cast<int>(avatarSize.x), static_cast<int>(avatarSize.y));
}

void Gui_Friends::OnClientRect() {
    // Read once per pass, so the cells, the gamepad checks and the send-all button agree on
    // whether the window is in front.
    current = LetterStateCurrent();
    const bool saved = GUI::enabled;
    GUI::enabled = saved && current;
    GuiGamers();
    DrawSendAll();
    sendAllTextLabel.Draw();
    mainTextLabel.Draw();
    GUI::enabled = saved;
}

void Gui_Friends::GuiGamers() {
    GUI::BeginGroup(gamersRect);
    const Friends* list = FriendList();
    Rect cell = buttonRect;
    int column = 0;
    // Moves to the next column, or to the start of a new row when the row is full. A width of 100
    // and a gap of 10 put the columns 110 apart.
    auto next = [&] {
        if (++column < COUNT_GAMER_ON_ROW) {
            cell.x += buttonRect.width + gaps.x;
        } else {
            column = 0;
            cell.x = buttonRect.x;
            cell.y += buttonRect.height + gaps.y;
        }
    };
    // The list belongs to the map state and is fetched anew, so its present size is checked as
    // well as the count taken at preparation.
    for (int i = 0; list && i < countUsers && static_cast<size_t>(i) < list->size(); ++i, next()) {
        EnemyInfo* user = (*list)[static_cast<size_t>(i)].get();
        // The step to the next cell is in the loop header, so a null entry leaves an empty place
        // and the later friends keep their control names.
        if (!user) continue;
        const bool joy = current && JoyManager::IsPressed(buttonGamersNames[static_cast<size_t>(i)]);
        CellButton(i, cell, *user, joy);
        const Rect picture(cell.x, cell.y, avatarSize.x, avatarSize.y);
        const Rect frame(cell.x + ramkaRect.x, cell.y + ramkaRect.y, avatarSize.x + ramkaRect.width,
                         avatarSize.y + ramkaRect.height);
        const TexturePtr& icon = user->type == LT::SEND_GOLD ? sendLetterIconGold : sendLetterIconCristal;
        DrawCellParts(i, cell, *user, MapAvatar(user->index), picture, frame, icon);
        // DrawCellParts has set the colour back to white, so the level icon and number are not
        // tinted under the pointer.
        if (levelIcon)
            GUI::DrawTexture(Rect(cell.x + levelIconRect.x, cell.y + levelIconRect.y, levelIconRect.width,
                                  levelIconRect.height),
                             levelIcon);
        GUI::Label(Rect(cell.x + levelRect.x, cell.y + levelRect.y, cell.width, cell.height),
                   GUIContent(std::to_string(user->level)), levelStyle);
    }
    // After the loop the cell is the first free place, right behind the last friend.
    DrawNewFriendBtn(cell);
    GUI::EndGroup();
}

void Gui_Friends::DrawNewFriendBtn(const Rect& rect) {
    const Rect frame(rect.x + ramkaRect.x, rect.y + ramkaRect.y, avatarSize.x + ramkaRect.width,
                     avatarSize.y + ramkaRect.height);
    const bool joy = current && LoginManager::socialLogged &&
                     static_cast<size_t>(countUsers) < buttonGamersNames.size() &&
                     JoyManager::IsPressed(buttonGamersNames[static_cast<size_t>(countUsers)]);
    DrawNewFriendCell(rect, frame, joy);
}

void Gui_Friends::DrawSendAll() {
    const bool saved = GUI::enabled;
    // Needs a friend still to be chosen and no earlier press; the same condition governs the
    // gamepad control.
    const bool on = current && !sendToAllUsers && countNotSendUsers > 0;
    SkipSendAll(kJoyMap, !on);
    GUI::enabled = saved && on;
    sendAllButton.Draw();
    const bool pressed = on && (sendAllButton.lastPressed || JoyManager::IsPressed("SendAll"));
    GUI::enabled = saved;
    if (!pressed) return;
    // Sets the flag and nothing more. The cells were drawn earlier in this pass, so the base class
    // chooses the remaining friends on the next one.
    sendToAllUsers = true;
    // One sound stands for the whole batch, as Choose stays silent while the flag is set.
    if (SoundDB::instance) SoundManager::Play(SoundDB::instance->sendLetter);
}

// Runs as a letter lands. With three friends chosen one after another, the first two landings
// leave the window open and the third closes it. readyToClose makes further landings do nothing.
void Gui_Friends::EndFlyLetter() {
    if (readyToClose || !(sendToAllUsers || countNotSendUsers <= 0)) return;
    readyToClose = true;
    OnEscape();
}

void Gui_Friends::OnEscape() {
    if (FriendList()) SendLetters();
    Return();
}

void Gui_Friends::Return() {
    CloseWindow();
}

// Builds letters for the friends chosen in this window and starts the connection wait. An exit
// without a wait sets HideConnect.
void Gui_Friends::SendLetters() {
    const Friends* list = FriendList();
    if (!Internet::inetExist || !LoginManager::socialLogged || !list) {
        RequestObject::HideConnect = true;
        return;
    }
    letters = std::make_shared<std::vector<Letter>>();
    const int type = LetterType();
    // Only the friends the window shows: one chosen in another window is no gift of this one.
    for (int i = 0; i < countUsers && static_cast<size_t>(i) < list->size(); ++i) {
        EnemyInfo* user = (*list)[static_cast<size_t>(i)].get();
        // Selection alone does not mark a new gift, since PrepareUserList also selects friends who
        // were sent to earlier.
        if (!user || !user->select || isUserAlreadySend(*user)) continue;
        letters->emplace_back(user->socialId, user->type, user->name);
        // Marked when the letter is queued, before the connection is waited for, so another call
        // passes this friend over.
        if (type == static_cast<int>(LT::EXTRA_LIVE)) user->sendedLive = true;
        if (type == static_cast<int>(LT::SEND_GOLD)) user->sendedGold = true;
    }
    if (letters->empty()) {
        RequestObject::HideConnect = true;
        return;
    }
    std::shared_ptr<std::vector<Letter>> list2 = letters;
    // The callbacks use static functions and share ownership of the letters, so they still work
    // after the window has gone.
    RequestObject::WaitConnection([list2] { SendLettersCor(list2); }, [] { FailSendLetter(); });
}

void Gui_Friends::SendLettersCor(const std::shared_ptr<std::vector<Letter>>& list) {
    RequestObject::sendAnalytics = true;
    Connector::instance()->SendLetters(*list);
}

void Gui_Friends::FailSendLetter() {
    Connector* c = Connector::instance();
    if (c->HasError()) {
        // Copied before the connector is refreshed, so the message does not depend on what the
        // refresh leaves in error.
        const std::string text = c->error;
        c->RefreshConnector();
        States::message.Show("NET_PROBLEMS", text);
    }
    RequestObject::HideConnect = true;
}

} // namespace bd
