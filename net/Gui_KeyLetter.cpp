/*
 * Shows the golden keys friends have given for the current level and blinks the new ones one at a
 * time. Start copies the level's keys out of the profile, and drawing works from that copy.
 * AnimateAdded picks a new key, its tween ends in OnComplete, and that clears the key's flag and
 * calls AnimateAdded again until none is left. Pictures are filled in alongside, with Update
 * repeating InitAvatars on a timer while some are missing.
 */
#include "net/Gui_KeyLetter.h"

#include "engine/gui/GUI.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "net/LetterWindowKit.h"
#include "net/RequestObject.h"
#include "screens/states/States.h"

namespace bd {

namespace {

Rect Moved(Rect r, Vec2 by) {
    r.x += by.x;
    r.y += by.y;
    return r;
}

} // namespace

// Takes any index, so -1 or one past the end answers false. An empty social id marks a slot
// without a key.
bool Gui_KeyLetter::Filled(int slot) const {
    return slot >= 0 && slot < LevelKeys::MAX_KEY_COUNT &&
           !levelKeys.socialIds[static_cast<size_t>(slot)].empty();
}

void Gui_KeyLetter::Start() {
    Gui_WindowBase2::Start();
    nameLabelStyle.Init();
    infoLabelStyle.Init();
    Profile* p = Profile::current.get();
    const LevelKeys* keys = p ? p->GetKeys(p->cur_level) : nullptr;
    // Without a profile or keys for the level there is nothing to show, so the window closes
    // before its content is set up.
    if (!keys) {
        Return();
        return;
    }
    levelKeys = *keys;
    // Has to follow the copy above, because friends are looked up by the ids in levelKeys.
    InitAvatars();
    infoText = LocDB::Get(levelKeys.Count() == LevelKeys::MAX_KEY_COUNT ? "ALL_KEY_ADDED" : "ADD_NEW_KEY");
    AnimateAdded();
    nameLabelStyle.UpdateStyle();
    infoLabelStyle.UpdateStyle();
}

// The lowest new slot fades from full to clear and back. The defaults of 2 loops at 0.4 s make
// that 0.8 s a key, in real time.
void Gui_KeyLetter::AnimateAdded() {
    int slot = -1;
    for (int i = 0; i < LevelKeys::MAX_KEY_COUNT && slot < 0; ++i)
        if (Filled(i) && levelKeys.added[static_cast<size_t>(i)]) slot = i;
    if (slot < 0) return;
    addedIndex = slot;
    alpha = 1;
    Tweens::FloatTo(
        TweenTarget(&alpha, this), [this] { return alpha; }, [this](const float& v) { alpha = v; }, 0,
        animatePeriod)
        ->SetEase(animateEaseType)
        .SetLoops(animateLoop, LoopType::Yoyo)
        .SetRealTime()
        .OnComplete([this] { OnComplete(); });
    if (SoundDB::instance) SoundManager::Play(SoundDB::instance->showKey);
}

void Gui_KeyLetter::OnComplete() {
    if (addedIndex >= 0) {
        const auto slot = static_cast<size_t>(addedIndex);
        // levelKeys is a copy, so the flag is cleared both here and in the profile's own keys;
        // otherwise the key would blink again at the next opening.
        levelKeys.added[slot] = false;
        // The flag lives in memory only: a key blinks once in a run of the game.
        if (Profile* p = Profile::current.get())
            if (LevelKeys* stored = p->GetKeys(levelKeys.levelNum)) stored->added[slot] = false;
    }
    addedIndex = -1;
    AnimateAdded();
}

void Gui_KeyLetter::OnClientRect() {
    float y = rowRect.y;
    const float x = rowRect.x;
    for (int i = 0; i < LevelKeys::MAX_KEY_COUNT; ++i) {
        if (!Filled(i)) continue;
        const auto slot = static_cast<size_t>(i);
        // A new key whose turn has not come hides its row and those below. With slot 0 old and
        // slots 1 and 2 new, addedIndex 1 shows rows 0 and 1, and row 2 appears once slot 1 is
        // done.
        if (levelKeys.added[slot] && i > addedIndex) break;
        const Vec2 at{x, y};
        if (key) {
            const Color saved = GUI::color;
            // Multiplied and not assigned, so a fade already in GUI::color is kept.
            if (i == addedIndex) GUI::color.a *= alpha;
            GUI::DrawTexture(Moved(keyRect, at), key);
            GUI::color = saved;
        }
        GUI::Label(Moved(nameRect, at), GUIContent(levelKeys.names[slot]), nameLabelStyle);
        const Rect picture = Moved(avatarRect, at);
        const TexturePtr& avatar = avatars[slot] ? avatars[slot] : avatarNoneIcon;
        if (avatar) GUI::DrawTexture(picture, avatar);
        if (ramka) GUI::DrawTexture(Moved(ramkaRect, picture.position()), ramka);
        // Advances for drawn rows only, so an empty slot leaves no gap.
        y += rowRect.height + yGap;
    }
    GUI::Label(infoRect, GUIContent(infoText), infoLabelStyle);
    GUISkin& skin = GUI::skin ? *GUI::skin : *GUISkin::Default();
    const bool pressed =
        SoundButton::BtnSnd(GUI::Button(buttonOkRect, GUIContent(), skin.GetStyle("Button")));
    UpdateJoyControlPos("Ok", Moved(buttonOkRect, clientArea().position()));
    if (buttonOkIcon) GUI::DrawTexture(Moved(buttonOkIconRect, buttonOkRect.position()), buttonOkIcon);
    if (pressed || SoundButton::BtnSnd(JoyManager::IsPressed("Ok"))) OnEscape();
}

void Gui_KeyLetter::Update() {
    Gui_WindowBase2::Update();
    // Zero means off. InitAvatars arms the timer again while pictures are missing, so the search
    // repeats every checkAvatarTime seconds.
    if (checkAvatarTimer > 0) {
        checkAvatarTimer -= Time::unscaledDeltaTime;
        if (checkAvatarTimer <= 0) {
            checkAvatarTimer = 0;
            InitAvatars();
        }
    }
}

void Gui_KeyLetter::InitAvatars() {
    const Profile* p = Profile::current.get();
    bool needed = false;
    for (int i = 0; i < LevelKeys::MAX_KEY_COUNT; ++i) {
        const auto slot = static_cast<size_t>(i);
        if (!Filled(i) || !LetterWindowKit::NeedsPicture(avatars[slot])) continue;
        const std::string& id = levelKeys.socialIds[slot];
        if (TexturePtr picture = LetterWindowKit::MapFriendPicture(id)) {
            avatars[slot] = picture;
            continue;
        }
        // Set for every account type, so a picture that turns up later among the map's friends is
        // still picked up.
        needed = true;
        if (p && p->socialType == SOCIAL_TYPE::FB)
            RequestObject::LoadAvatars(id, RequestObject::ArrayOf(avatars, Ref<Object>(this)), i);
    }
    if (needed) checkAvatarTimer = checkAvatarTime;
}

void Gui_KeyLetter::GetUsersInfoHandler(const std::map<std::string, std::string>& result) {
    for (const auto& [id, url] : result)
        for (int i = 0; i < LevelKeys::MAX_KEY_COUNT; ++i)
            if (Filled(i) && levelKeys.socialIds[static_cast<size_t>(i)] == id) {
                RequestObject::LoadAvatarsByUrl(url, RequestObject::ArrayOf(avatars, Ref<Object>(this)), i);
                break;
            }
}

// This state is left first, and only then is the map state asked to show waiting letters. Start
// may call this before levelKeys is filled, so nothing here may depend on it.
void Gui_KeyLetter::Return() {
    States::key_letter.OnReturn();
    const Profile* p = Profile::current.get();
    if (p && !p->letters.empty()) States::select_level.ShowLetters(false);
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

} // namespace bd
