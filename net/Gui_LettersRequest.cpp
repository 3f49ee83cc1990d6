/*
 * Shows the profile's help requests in a scrolled grid and turns the ticked ones into answer
 * letters when the window closes. Init copies the requests into `letters`, and the parallel
 * vectors share its index. Drawing ticks cells through Tick, whose tween ends in EndFlyLetter;
 * that leads to Return, which starts the wait for the connection. The callbacks of the wait only
 * raise atomic flags, and the next Update either sends and clears the requests or closes with them
 * kept.
 */
#include "net/Gui_LettersRequest.h"

#include "engine/core/GameObject.h"
#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "net/Connector.h"
#include "net/LetterWindowKit.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

#include <algorithm>

namespace bd {

using LT = CommandProcessor::LETTER_TYPE;

namespace {

// Init picks the letters to show with this test and ReturnAfter erases by it, so a new kind added
// here also needs an answer in ProcessLetter, or it would leave the profile unanswered.
bool IsRequest(LT type) {
    return type == LT::REQUEST_FOR_HELP_LIVE || type == LT::REQUEST_FOR_HELP_GOLDEN_KEY;
}

Rect Moved(Rect r, Vec2 by) {
    r.x += by.x;
    r.y += by.y;
    return r;
}

void PlaySendSound() {
    if (SoundDB::instance) SoundManager::Play(SoundDB::instance->sendLetter);
}

} // namespace

void Gui_LettersRequest::Start() {
    Gui_WindowBase2::Start();
    nameStyle.Init();
    mainTextLabel.Init();
    sendAllButton.Init();
    UpdateStyles();
    Init();
}

void Gui_LettersRequest::UpdateStyles() {
    nameStyle.UpdateStyle();
    mainTextLabel.UpdateStyle();
    sendAllButton.UpdateStyles();
}

void Gui_LettersRequest::Init() {
    letters.clear();
    if (const Profile* p = Profile::current.get())
        for (const Letter& l : p->letters)
            if (IsRequest(l.type)) letters.push_back(l);
    // Counts the requests still unticked: the loop below takes one off for each already ticked, so
    // five requests with two ticked leave 3. At 0 the send-all button is disabled.
    countNotUpdateLetter = static_cast<int>(letters.size());
    lettersButtons.clear();
    lettersTooltips.clear();
    avatars.clear();
    letAnim.clear();
    for (size_t i = 0; i < letters.size(); ++i) {
        // Each cell's rectangle lives in its own heap object because a running tween writes
        // through its address, which must not move when the vector grows.
        letAnim.push_back(std::make_unique<LetterAnim>());
        lettersButtons.emplace_back(" ");
        lettersTooltips.push_back("letterButton" + std::to_string(i));
        avatars.push_back(RequestObject::avatarDefault);
        if (letters[i].select) {
            --countNotUpdateLetter;
            letAnim[i]->rect = sendedLetterRect;
        }
    }
    LoadAvatars();
    scroller.Init(LetterWindowKit::Rows(static_cast<int>(letters.size()), COUNT_LETTER_ON_ROW));
}

void Gui_LettersRequest::OnClientRect() {
    if (parentState && !parentState->is_current()) return;
    const bool saved = GUI::enabled;
    GuiLetters();
    // The cells are drawn first, so a tick made in this pass already counts here and the last one
    // disables the button at once.
    GUI::enabled = saved && !allSelected && countNotUpdateLetter > 0;
    sendAllButton.Draw();
    UpdateJoyControlPos("SendAll", Moved(sendAllButton.buttonRect, clientArea().position()));
    if (GUI::enabled &&
        (sendAllButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("SendAll")))) {
        // Only raises the flag: the cells have been drawn already, so the remaining ones are
        // ticked in the next DrawLetters pass. The sound is played here once, and Tick stays
        // silent while the flag is set.
        allSelected = true;
        PlaySendSound();
    }
    GUI::enabled = saved;
    mainTextLabel.Draw();
}

void Gui_LettersRequest::GuiLetters() {
    scroller.UpdateSliding();
    GUI::BeginGroup(scroller.scrollRect);
    DrawLetters();
    GUI::EndGroup();
}

// Expects an unticked letter, since a second call would take the same one off countNotUpdateLetter
// again. The mark starts from the kind icon's place and flies to sendedLetterRect.
void Gui_LettersRequest::Tick(size_t i) {
    letters[i].select = true;
    --countNotUpdateLetter;
    if (!allSelected) PlaySendSound();
    LetterAnim* anim = letAnim[i].get();
    anim->rect = letterTypeRect;
    Tweens::Kill(anim);
    Tweens::RectTo(TweenTarget(anim, this), &anim->rect, sendedLetterRect, timeLetterOut)
        ->SetEase(easeTypeLetter)
        .SetRealTime()
        .OnComplete([this] { EndFlyLetter(); });
}

void Gui_LettersRequest::DrawLetters() {
    const int perRow = std::max(1, COUNT_LETTER_ON_ROW);
    const size_t count = std::min({letters.size(), lettersButtons.size(), letAnim.size()});
    float x = buttonRect.x, y = buttonRect.y;
    for (size_t i = 0; i < count; ++i) {
        const int row = static_cast<int>(i) / perRow;
        // A new row resets x and asks the scroller for its offset. With 3 cells a row, index 4
        // falls in row 1 and, after one step of x, in its second column.
        if (static_cast<int>(i) % perRow == 0) {
            x = buttonRect.x;
            y = buttonRect.y + scroller.GetScrolledValue(row);
        }
        const Rect cell(x, y, buttonRect.width, buttonRect.height);
        const bool saved = GUI::enabled;
        const Color savedColor = GUI::color;
        GUI::enabled = saved && !letters[i].select;
        GUISkin& skin = GUI::skin ? *GUI::skin : *GUISkin::Default();
        const bool clicked =
            SoundButton::BtnSnd(GUI::Button(cell, lettersButtons[i], skin.GetStyle(buttonStyle)));
        // GUI::enabled is false for a ticked letter, so neither a click nor allSelected can tick
        // it twice.
        if (GUI::enabled && (clicked || allSelected)) Tick(i);
        if (GUI::enabled && cell.Contains(Event::current().mousePosition())) GUI::color = overColor;
        const Vec2 at = cell.position();
        GUI::Label(Moved(nameRect, at), GUIContent(letters[i].name), nameStyle);
        const Rect picture = Moved(avatarRect, at);
        if (i < avatars.size() && avatars[i]) GUI::DrawTexture(picture, avatars[i]);
        if (avatarRamka) GUI::DrawTexture(Moved(avatarRamkaRect, at), avatarRamka);
        if (letters[i].select) {
            if (checkOn) GUI::DrawTexture(Moved(letAnim[i]->rect, at), checkOn);
        } else if (TexturePtr type = getLetterTypeTexture(letters[i].type)) {
            GUI::DrawTexture(Moved(letterTypeRect, at), type);
        }
        GUI::enabled = saved;
        GUI::color = savedColor;
        x += buttonRect.width;
    }
}

TexturePtr Gui_LettersRequest::getLetterTypeTexture(LT type) const {
    if (type == LT::REQUEST_FOR_HELP_LIVE) return letterRequestLive;
    if (type == LT::REQUEST_FOR_HELP_GOLDEN_KEY) return letterRequestKey;
    return nullptr;
}

void Gui_LettersRequest::EndFlyLetter() {
    // While unticked requests remain and send-all was not pressed, the end of a flight changes
    // nothing. Otherwise the first flight to end closes the window, and readyToClose makes the
    // later ones do nothing.
    if (readyToClose || !(allSelected || countNotUpdateLetter <= 0)) return;
    readyToClose = true;
    OnEscape();
}

void Gui_LettersRequest::Return() {
    if (!States::letters.is_current() || waitStarted) return;
    waitStarted = true;
    // The wait can outlast the window, so both callbacks hold a reference and test it before
    // touching a member.
    const Ref<Object> self(this);
    const OnConnected success = [self, this] {
        if (self.alive()) ProcessLetters();
    };
    const OnConnected failure = [self, this] {
        if (self.alive()) waitFailed = true;
    };
    if (waitConnection) {
        waitConnection(success, failure);
    } else {
        RequestObject::WaitConnection(success, failure);
    }
}

void Gui_LettersRequest::Update() {
    Gui_WindowBase2::Update();
    // exchange reads and clears the flag in one step, so one signal is handled once. Both closing
    // branches return at once, leaving the scroller and the picture timer alone.
    if (processLettersInMainThread.exchange(false)) {
        ProcessLettersMainThread();
        return;
    }
    if (waitFailed.exchange(false)) {
        CloseWithoutSending();
        return;
    }
    scroller.Update();
    if (checkAvatarTimer > 0) {
        checkAvatarTimer -= Time::unscaledDeltaTime;
        if (checkAvatarTimer < 0) {
            checkAvatarTimer = 0;
            LoadAvatars();
        }
    }
}

void Gui_LettersRequest::ProcessLetter(const Letter& letter) {
    LT answer;
    if (letter.type == LT::REQUEST_FOR_HELP_GOLDEN_KEY) {
        answer = LT::GOLDEN_KEY;
    } else if (letter.type == LT::REQUEST_FOR_HELP_LIVE) {
        answer = LT::EXTRA_LIVE;
    } else {
        return;
    }
    // The list is made with the first answer, so a set sendLetters holds at least one;
    // ProcessLettersMainThread relies on that to tell whether there is anything to send.
    if (!sendLetters) sendLetters.emplace();
    sendLetters->emplace_back(letter.socialId, answer, letter.name);
}

void Gui_LettersRequest::ProcessLettersMainThread() {
    for (const Letter& letter : letters) {
        // Every request shown leaves the profile, ticked or not. With three shown and two ticked,
        // three are removed and two answers are made.
        RemoveProfileLetter(letter);
        if (letter.select) ProcessLetter(letter);
    }
    if (sendLetters) {
        if (sendAnswers) {
            sendAnswers(*sendLetters);
        } else {
            Connector::instance()->SendLetters(*sendLetters);
        }
    } else {
        RequestObject::HideConnect = true;
    }
    ReturnAfter();
}

void Gui_LettersRequest::ReturnAfter() {
    Profile* p = Profile::current.get();
    if (p && !p->letters.empty()) {
        // Also takes out requests that are not among the window's copies, such as any added to the
        // profile after Init.
        std::erase_if(p->letters, [](const Letter& l) { return IsRequest(l.type); });
        if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
    }
    const size_t left = p ? p->letters.size() : 0;
    States::letters.OnReturn();
    if (left > 0) States::select_level.ShowLetters(false);
}

void Gui_LettersRequest::CloseWithoutSending() {
    RequestObject::HideConnect = true;
    States::letters.OnReturn();
}

void Gui_LettersRequest::LoadAvatars() {
    const Profile* p = Profile::current.get();
    bool missing = false;
    for (size_t i = 0; i < letters.size() && i < avatars.size(); ++i) {
        if (!LetterWindowKit::NeedsPicture(avatars[i])) continue;
        if (TexturePtr picture = LetterWindowKit::MapFriendPicture(letters[i].socialId)) {
            avatars[i] = picture;
            continue;
        }
        // Set even when a load is requested below, so the timer is armed and a later call looks at
        // the cell again.
        missing = true;
        if (p && p->socialType == SOCIAL_TYPE::FB)
            RequestObject::LoadAvatars(
                letters[i].socialId, RequestObject::ArrayOf(avatars, Ref<Object>(this)), static_cast<int>(i));
    }
    if (missing) checkAvatarTimer = checkAvatarTime;
}

void Gui_LettersRequest::GetUsersInfoHandler(const std::map<std::string, std::string>& result) {
    for (const auto& [id, url] : result)
        for (size_t i = 0; i < letters.size(); ++i)
            if (letters[i].socialId == id) {
                RequestObject::LoadAvatarsByUrl(url, RequestObject::ArrayOf(avatars, Ref<Object>(this)),
                                                static_cast<int>(i));
                break;
            }
}

} // namespace bd
