/*
 * Shows the gift letters held in the profile and credits them one by one or all together. Init
 * copies the gifts into letters and builds avatars, lettersButtons and letAnim beside it; the four
 * share one index and must shrink together. A click or the get-all button only starts an effect
 * and a timer. Update does the crediting when the timer has run out, so the lists do not change
 * while they are being drawn. Each credited letter is also removed from the profile, where it is
 * found by comparing fields, since positions in the two lists differ.
 */
#include "net/Gui_Letters.h"

#include "engine/core/GameObject.h"
#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "net/LetterWindowKit.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/gui/GUIExtension.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/states/States.h"

#include <algorithm>

namespace bd {

using LT = CommandProcessor::LETTER_TYPE;

namespace {

// Letters of other types are left in the profile and do not appear in this window.
bool IsGift(LT type) {
    return type == LT::EXTRA_LIVE || type == LT::SEND_GOLD || type == LT::SEND_CRISTALS;
}

// Takes a pointer to member so that the clip is read only after the database is known to exist.
void PlaySound(std::string SoundDB::*clip) {
    if (SoundDB::instance) SoundManager::Play(SoundDB::instance->*clip);
}

Rect Moved(Rect r, Vec2 by) {
    r.x += by.x;
    r.y += by.y;
    return r;
}

GUIStyle& SkinStyle(const std::string& name) {
    GUISkin& skin = GUI::skin ? *GUI::skin : *GUISkin::Default();
    return skin.GetStyle(name);
}

} // namespace

// newLetter and select are not compared, because the window changes them in its own copies. The
// pointer leads into the profile's vector and is good only until that vector is next changed.
Letter* FindProfileLetter(const Letter& letter) {
    Profile* p = Profile::current.get();
    if (!p) return nullptr;
    for (Letter& l : p->letters)
        if (l.socialId == letter.socialId && l.type == letter.type && l.name == letter.name &&
            l.systemLetter == letter.systemLetter && l.remoteValue == letter.remoteValue &&
            l.markLetter == letter.markLetter)
            return &l;
    return nullptr;
}

void RemoveProfileLetter(const Letter& letter) {
    Profile* p = Profile::current.get();
    Letter* found = FindProfileLetter(letter);
    if (!p || !found) return;
    // The pointer's distance from the start of the vector is the index to erase. Of several equal
    // letters one goes per call, which matches one credit per letter.
    p->letters.erase(p->letters.begin() + (found - p->letters.data()));
}

void Gui_Letters::Start() {
    Gui_WindowBase2::Start();
    nameStyle.Init();
    valueStyle.Init();
    getAllButton.Init();
    UpdateStyles();
    Init();
    if (GameManager* gm = GameManager::instance.get()) gm->SetMoneyLife(true, true);
}

void Gui_Letters::UpdateStyles() {
    nameStyle.UpdateStyle();
    valueStyle.UpdateStyle();
    getAllButton.UpdateStyles();
}

void Gui_Letters::Init() {
    letters.clear();
    if (const Profile* p = Profile::current.get())
        for (const Letter& l : p->letters)
            if (IsGift(l.type)) letters.push_back(l);
    // Makes an empty list. CreditAll resets the optional instead, and OnClientRect then draws no
    // cells at all.
    lettersButtons.emplace();
    lettersTooltips.clear();
    avatars.clear();
    letAnim.clear();
    for (size_t i = 0; i < letters.size(); ++i) {
        // Held by pointer so that each LetterAnim keeps its address when the vector shrinks:
        // running tweens write into its rect and use the address as their key.
        letAnim.push_back(std::make_unique<LetterAnim>());
        lettersButtons->emplace_back(" ");
        lettersTooltips.push_back("letterButton" + std::to_string(i));
        avatars.push_back(RequestObject::avatarDefault);
    }
    // The rows are known before the first layout, so that it runs in snake order.
    countRows = LetterWindowKit::Rows(static_cast<int>(letters.size()), COUNT_LETTER_ON_ROW);
    CalcLetterAnim(true);
    LoadAvatars();
    goldAdd = ShopDB::GetGiftCoins();
    cristallAdd = ShopDB::GetGiftCrystals();
    // The more letters, the shorter each new one takes to appear: 2 letters take 3 loops of 0.3 s,
    // or 0.9 s each, 4 take 0.4 s each, and 5 or more take 0.1 s each. Has to be settled before
    // AnimateAdded, which reads both values.
    const size_t n = letters.size();
    if (n >= 5) {
        animateLoop = 1;
        animatePeriod = 0.1f;
    } else if (n >= 3) {
        animateLoop = 2;
        animatePeriod = 0.2f;
    } else {
        animateLoop = 3;
        animatePeriod = 0.3f;
    }
    AnimateAdded();
    scroller.Init(countRows);
}

void Gui_Letters::UpdateRows() {
    const int rows = LetterWindowKit::Rows(static_cast<int>(letters.size()), COUNT_LETTER_ON_ROW);
    if (rows == countRows) return;
    countRows = rows;
    // The offset is read before the scroller is set up anew and handed back through DoSlide, so
    // that the list stays where the player had scrolled it.
    const float offset = scroller.curScrollOffset();
    scroller.Init(countRows);
    scroller.DoSlide(-offset);
}

// Lays the cells out as a snake, so that when a letter goes its followers move to a neighbouring
// place. k is the column step and j the row. The first call puts cells in place at once; later
// calls let them fly there.
void Gui_Letters::CalcLetterAnim(bool firstTime) {
    const float w = buttonRect.width, h = buttonRect.height;
    float x = buttonRect.x, y = buttonRect.y;
    int k = 0, j = 0;
    bool forward = true;
    const size_t count = std::min(letters.size(), letAnim.size());
    for (size_t i = 0; i < count; ++i) {
        // Each row begins at its own edge: the left one when it runs forward, the right one when
        // it runs back.
        if (k == 0)
            x = forward ? buttonRect.x : buttonRect.x + w * static_cast<float>(COUNT_LETTER_ON_ROW - 1);
        LetterAnim* anim = letAnim[i].get();
        const Rect target(x, y, w, h);
        // Cells already in place are left alone. After a removal the cells before the gap stay
        // still and those after it move up.
        if (!(anim->rect == target)) {
            if (firstTime) {
                anim->rect = target;
            } else {
                // A cell may still be flying from the previous removal. Its old tween is ended
                // first, or two would write the same rect.
                Tweens::Kill(anim);
                Tweens::RectTo(TweenTarget(anim, this), &anim->rect, target, timeLetterOut)
                    ->SetEase(easeTypeLetter)
                    .SetRealTime();
            }
        }
        const bool rowForward = forward;
        if (++k >= COUNT_LETTER_ON_ROW) {
            ++j;
            k = 0;
            y += scroller.oneRecordSize;
            // The last row always runs forward.
            forward = !(rowForward && j < countRows - 1);
        }
        x += rowForward ? w : -w;
    }
}

// Works as a timer for showing new letters: DrawLetters stops at the first one still marked new,
// and OnComplete removes that mark and comes back here for the next.
void Gui_Letters::AnimateAdded() {
    auto found = std::find_if(letters.begin(), letters.end(), [](const Letter& l) { return l.newLetter; });
    if (found == letters.end()) return;
    addedIndex = static_cast<int>(found - letters.begin());
    alpha = 0;
    Tweens::FloatTo(
        TweenTarget(&alpha, this), [this] { return alpha; }, [this](const float& v) { alpha = v; }, 1,
        animatePeriod)
        ->SetEase(animateEaseType)
        .SetLoops(animateLoop, LoopType::Yoyo)
        .SetRealTime()
        .OnComplete([this] { OnComplete(); });
}

void Gui_Letters::OnComplete() {
    // The list may have been shortened or emptied since the tween began, so the index is checked
    // again.
    if (addedIndex >= 0 && addedIndex < static_cast<int>(letters.size())) {
        Letter& letter = letters[static_cast<size_t>(addedIndex)];
        // Cleared in the profile too, so that the letter is not presented as new at the next
        // opening.
        if (Letter* stored = FindProfileLetter(letter)) stored->newLetter = false;
        letter.newLetter = false;
    }
    addedIndex = -1;
    AnimateAdded();
}

void Gui_Letters::OnClientRect() {
    if (parentState && !parentState->is_current()) return;
    const bool saved = GUI::enabled;
    if (lettersButtons) GuiLetters();
    // Read again below, where it also holds back the gamepad press, which does not pass through
    // the GUI button.
    GUI::enabled = saved && !alreadySend && !letters.empty();
    getAllButton.Draw();
    UpdateJoyControlPos("GetAll", Moved(getAllButton.buttonRect, clientArea().position()));
    if (GUI::enabled && (getAllButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("GetAll")))) {
        PlaySound(&SoundDB::getAllGifts);
        alreadySend = true;
        alpha = 1;
        // The tween for new letters drives the same alpha. It is ended first so that the fade from
        // 1 to 0 has the value to itself.
        Tweens::Kill(&alpha);
        Tweens::FloatTo(
            TweenTarget(&alpha, this), [this] { return alpha; }, [this](const float& v) { alpha = v; }, 0,
            allAlfaTime)
            ->SetEase(Ease::Linear)
            .SetRealTime();
        ProcessLetters();
    }
    GUI::enabled = saved;
}

// Credits nothing yet. Update plays the effect on its next run and credits the letters once
// allEffectTime has passed.
void Gui_Letters::ProcessLetters() {
    showAllEffect = true;
    sendAllTimer = allEffectTime;
}

void Gui_Letters::GuiLetters() {
    // A list that fits into the view is not slid.
    if (countRows > COUNT_VIEW_ROW) scroller.UpdateSliding();
    GUI::BeginGroup(scroller.scrollRect);
    DrawLetters();
    GUI::EndGroup();
}

void Gui_Letters::DrawLetters() {
    const size_t count = std::min(lettersButtons->size(), letters.size());
    for (size_t i = 0; i < count && i < letAnim.size(); ++i) {
        // Drawing ends at the first new letter, hiding those after it as well. With letter 1 new
        // out of three, only letter 0 is seen until its turn is over. A letter below the view is
        // scrolled to.
        if (letters[i].newLetter) {
            const int row = COUNT_LETTER_ON_ROW > 0 ? static_cast<int>(i) / COUNT_LETTER_ON_ROW : 0;
            if (row >= COUNT_VIEW_ROW) scroller.ToCell(row, countRows);
            return;
        }
        Rect r = letAnim[i]->rect;
        r.y += scroller.GetScrolledValue(0);
        const Color savedColor = GUI::color;
        if (alreadySend) GUI::color.a = alpha;
        // The chosen letter is left out while its effect plays, and its place stays empty until
        // Update removes it.
        if (letters[i].select && effectTimer != 0) {
            GUI::color = savedColor;
            continue;
        }
        const bool saved = GUI::enabled;
        // One letter at a time: while new letters are being shown or an effect runs, no cell takes
        // a click. This keeps letterToProcessInMainThread from being overwritten.
        GUI::enabled = saved && addedIndex < 0 && !letters[i].select && effectTimer == 0;
        if (SoundButton::BtnSnd(GUI::Button(r, (*lettersButtons)[i], SkinStyle(buttonStyle))) &&
            GUI::enabled) {
            // Cell positions are relative to the scroll group, so the group's corner is added to
            // get back to client coordinates.
            PlayFx(Vec2{r.x + psPos.x + scroller.scrollRect.x, r.y + psPos.y + scroller.scrollRect.y},
                   clickPS);
            letters[i].select = true;
            // The only letter gets the longer-lived get-all time, because the window closes after
            // it.
            effectTimer = lettersButtons->size() == 1 ? allEffectTime : effectTime;
            letterToProcessInMainThread = static_cast<int>(i);
            PlaySound(&SoundDB::getOneGift);
            GUI::enabled = saved;
            GUI::color = savedColor;
            return;
        }
        if (GUI::enabled && r.Contains(Event::current().mousePosition())) {
            // The hover tint keeps the running fade: an overColor alpha of 0.8 at a fade of 0.5
            // gives 0.4.
            const float a = GUI::color.a;
            GUI::color = overColor;
            GUI::color.a *= a;
        }
        DrawCell(i, r);
        GUI::enabled = saved;
        GUI::color = savedColor;
    }
}

void Gui_Letters::DrawCell(size_t i, Rect r) {
    const Letter& letter = letters[i];
    const Vec2 at = r.position();
    std::string name = letter.name;
    if (letter.markLetter) {
        name = LocDB::Get("AVATAR20");
    } else if (letter.systemLetter) {
        name = LocDB::Get("ULMA_NAME");
    }
    GUI::Label(Moved(nameRect, at), GUIContent(name), nameStyle);
    if (podarokIcon) GUI::DrawTexture(Moved(podarokIconRect, at), podarokIcon);
    const Rect avatar = Moved(avatarRect, at);
    if (i < avatars.size() && avatars[i]) GUI::DrawTexture(avatar, avatars[i]);
    if (avatarRamka) GUI::DrawTexture(Moved(avatarRamkaRect, avatar.position()), avatarRamka);
    if (TexturePtr type = getLetterTypeTexture(letter.type))
        GUI::DrawTexture(Moved(letterTypeRect, at), type);
    const std::string value = getLetterValue(letter);
    // The value is drawn twice, first as a shifted shadow and then in its main colour. Both follow
    // the cell's alpha, but only the main text takes on the hover tint.
    const Color cell = GUI::color;
    GUI::color =
        Color{valueShadowColor.r, valueShadowColor.g, valueShadowColor.b, valueShadowColor.a * cell.a};
    GUI::Label(Moved(valueRect, at + shadowOffset), GUIContent(value), valueStyle);
    GUI::color = Color{valueMainColor.r * cell.r, valueMainColor.g * cell.g, valueMainColor.b * cell.b,
                       valueMainColor.a * cell.a};
    GUI::Label(Moved(valueRect, at), GUIContent(value), valueStyle);
    GUI::color = cell;
}

TexturePtr Gui_Letters::getLetterTypeTexture(LT type) const {
    switch (type) {
    case LT::EXTRA_LIVE:
        return letterLive;
    case LT::SEND_GOLD:
        return letterGold;
    case LT::SEND_CRISTALS:
        return letterCristals;
    default:
        return nullptr;
    }
}

// An amount carried by the letter wins over the shop's gift amount: remoteValue 50 gives 50, while
// 0 gives goldAdd or cristallAdd. The label and the credit both use this, so they agree.
int Gui_Letters::LetterAmount(const Letter& letter) const {
    if (letter.remoteValue >= 1) return letter.remoteValue;
    return letter.type == LT::SEND_CRISTALS ? cristallAdd : goldAdd;
}

std::string Gui_Letters::getLetterValue(const Letter& letter) const {
    if (letter.type == LT::EXTRA_LIVE) return "+1";
    if (letter.type == LT::SEND_GOLD || letter.type == LT::SEND_CRISTALS)
        return "+" + std::to_string(LetterAmount(letter));
    return {};
}

// Only hands out the gift. The caller must also remove the letter from the profile, or it could be
// collected again.
void Gui_Letters::ProcessLetter(const Letter& letter) {
    GameManager* gm = GameManager::instance.get();
    switch (letter.type) {
    case LT::EXTRA_LIVE:
        if (gm) gm->ApplyReturnLife();
        break;
    case LT::SEND_GOLD:
        GameManager::premiumType = letter.remoteValue >= 1 ? "push" : "friend";
        if (gm) gm->AddGold(LetterAmount(letter));
        break;
    case LT::SEND_CRISTALS:
        if (Profile* p = Profile::current.get()) p->crystals += LetterAmount(letter);
        PlaySound(&SoundDB::addCrystals);
        break;
    default:
        break;
    }
}

void Gui_Letters::ProcessLetterMainThread() {
    const int index = letterToProcessInMainThread;
    letterToProcessInMainThread = -1;
    // Get-all may have emptied the list while this letter was waiting. The stale index is then
    // dropped, and the letter is not credited twice.
    if (index < 0 || index >= static_cast<int>(letters.size())) return;
    const size_t i = static_cast<size_t>(index);
    // A copy, because the element is erased below and RemoveProfileLetter still needs its fields.
    const Letter letter = letters[i];
    ProcessLetter(letter);
    if (i < avatars.size()) avatars.erase(avatars.begin() + index);
    if (lettersButtons && i < lettersButtons->size()) lettersButtons->erase(lettersButtons->begin() + index);
    letters.erase(letters.begin() + index);
    if (i < letAnim.size()) {
        // The tween writes into the object that the erase frees, so it has to end first.
        Tweens::Kill(letAnim[i].get());
        letAnim.erase(letAnim.begin() + index);
    }
    lettersTooltips.clear();
    for (size_t k = 0; k < letters.size(); ++k)
        lettersTooltips.push_back("letterButton" + std::to_string(k));
    CalcLetterAnim(false);
    RemoveProfileLetter(letter);
    UpdateRows();
    if (letters.empty()) Return();
}

// Shared by the get-all timer and OnDestroy. It leaves letters empty, so a second call credits
// nothing.
void Gui_Letters::CreditAll() {
    for (const Letter& letter : letters) {
        ProcessLetter(letter);
        RemoveProfileLetter(letter);
    }
    letters.clear();
    lettersButtons.reset();
    avatars.clear();
    for (const auto& anim : letAnim)
        Tweens::Kill(anim.get());
    letAnim.clear();
}

void Gui_Letters::ProcessLettersMainThread() {
    CreditAll();
    RequestObject::HideConnect = true;
    Return();
}

void Gui_Letters::Return() {
    // A repeated call after the state has been left does nothing, so OnReturn does not run twice
    // for one visit.
    if (!States::letters.is_current()) return;
    States::letters.OnReturn();
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

void Gui_Letters::Update() {
    Gui_WindowBase2::Update();
    if (letterToProcessInMainThread >= 0 && effectTimer == 0) {
        ProcessLetterMainThread();
        // The last letter is gone and Return has been called, so the rest of the frame is skipped.
        if (letters.empty()) return;
    }
    scroller.Update();
    const float dt = Time::unscaledDeltaTime;
    // Held at exactly 0 at the end, because the other checks compare effectTimer with 0 directly.
    if (effectTimer > 0) effectTimer = std::max(0.0f, effectTimer - dt);
    if (sendAllTimer > 0) {
        sendAllTimer -= dt;
        if (sendAllTimer <= 0) {
            sendAllTimer = 0;
            ProcessLettersMainThread();
            return;
        }
    }
    if (showAllEffect) {
        showAllEffect = false;
        const Rect fone = foneOffset.Add(windowRect);
        // Subtracts what ToScreen adds. With the window at (100, 50), the client area at (10, 20)
        // and the centre at (300, 200), (190, 130) is passed on and, unscaled, comes back as (300,
        // 200).
        PlayFx(fone.center() - windowRect.position() - clientArea().position(), allEffectPS);
    }
    if (checkAvatarTimer > 0) {
        checkAvatarTimer -= dt;
        if (checkAvatarTimer < 0) {
            checkAvatarTimer = 0;
            LoadAvatars();
        }
    }
}

void Gui_Letters::OnDestroy() {
    // The get-all delay still running: every letter is credited now.
    if (sendAllTimer > 0) {
        sendAllTimer = 0;
        CreditAll();
        if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
    }
    Gui_WindowBase2::OnDestroy();
}

// Safe to repeat: friends who already have a picture are skipped. System and mark letters take
// fixed pictures and do not keep the timer running.
void Gui_Letters::LoadAvatars() {
    RequestObject* requests = RequestObject::instance;
    const Profile* p = Profile::current.get();
    bool missing = false;
    for (size_t i = 0; i < letters.size() && i < avatars.size(); ++i) {
        const Letter& letter = letters[i];
        if (letter.systemLetter) {
            if (requests) avatars[i] = requests->avatarUlma;
            continue;
        }
        if (letter.markLetter) {
            if (requests) avatars[i] = requests->avatarMark;
            continue;
        }
        if (!LetterWindowKit::NeedsPicture(avatars[i])) continue;
        if (TexturePtr picture = LetterWindowKit::MapFriendPicture(letter.socialId)) {
            avatars[i] = picture;
            continue;
        }
        missing = true;
        if (p && p->socialType == SOCIAL_TYPE::FB)
            RequestObject::LoadAvatars(letter.socialId, RequestObject::ArrayOf(avatars, Ref<Object>(this)),
                                       static_cast<int>(i));
    }
    // Arms the next try, so pictures that become known later are still found.
    if (missing) checkAvatarTimer = checkAvatarTime;
}

void Gui_Letters::GetUsersInfoHandler(const std::map<std::string, std::string>& result) {
    for (const auto& [id, url] : result)
        for (size_t i = 0; i < letters.size(); ++i)
            if (letters[i].socialId == id) {
                RequestObject::LoadAvatarsByUrl(url, RequestObject::ArrayOf(avatars, Ref<Object>(this)),
                                                static_cast<int>(i));
                // Only the first letter with this id is given the picture from the address.
                break;
            }
}

// Goes from client to window coordinates, then scales, then adds the window's place. In a window
// 400 by 300 at scale 0.5, the window point (300, 150) lies 100 right of the centre and lands at
// (250, 150) before the last step.
Vec2 Gui_Letters::ToScreen(Vec2 clientPoint) const {
    Vec2 point = clientPoint + clientArea().position();
    if (Edition::Desktop()) {
        // The window is drawn scaled about its centre.
        const Vec2 centre{windowRect.width * 0.5f, windowRect.height * 0.5f};
        point = centre + (point - centre) * localScale;
    }
    return point + windowRect.position();
}

GameObject* Gui_Letters::PlayFx(Vec2 guiPos, const std::string& fx) {
    return LetterWindowKit::PlayFx(overGuiRoot.get(), ToScreen(guiPos), fx);
}

} // namespace bd
