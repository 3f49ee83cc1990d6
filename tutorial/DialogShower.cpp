/*
 * Turns keys of the language table into a queue of text blocks and plays them one press at a time.
 * The first Update runs FirstFrame, which lays out the rectangles, calls Parse and starts
 * ShowStep. ShowStep fades a block in, waits for userPressNext and calls NextBlock, which takes
 * blocks off the front of cur_dialog and sets the dlgText, cur_avatar and portrait scales that
 * OnGUI draws. The last block, the cancel input and the close button all end in CloseDialog, which
 * closed_ lets run only once.
 */
#include "tutorial/DialogShower.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/LoadingProgress.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundManager.h"
#include "level/AvatarsDB.h"
#include "level/BaseLevel.h"
#include "level/special/SamoletLevel.h"
#include "screens/gui/AspectKeeper.h"
#include "tutorial/ComicsShower.h"

#include <algorithm>
#include <charconv>

namespace bd {

namespace {

// A whole decimal number, sign allowed; nothing else in the text.
bool ParseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    // from_chars accepts a minus but no plus or leading space, and reports overflow as an error.
    // The test of p rejects trailing text; "12a" still stores 12 in out, so out counts only when
    // the result is true.
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

} // namespace

Vec2 DialogShower::SkipButtonSize(Vec2 own) {
    return ComicsShower::SkipButtonSize(own);
}

// "INTRO@1AV3#12" gives 12. A second "#" makes the rest no integer and gives -1.
int DialogShower::GetNumFromID(std::string_view id) {
    const size_t hash = id.find('#');
    if (hash == std::string_view::npos) return -1;
    int n = 0;
    return ParseInt(id.substr(hash + 1), n) ? n : -1;
}

std::string DialogShower::ExtractNick(std::string_view id) {
    const size_t hash = id.find('#');
    const std::string_view head = id.substr(0, hash);
    // The number must run from the last "AV" right up to the "#", so the slot mark has to stand
    // before it: "INTRO@1AV3#12" looks up "AVATAR3", while "INTROAV3@1#12" leaves "3@1" and gives
    // an empty name.
    const size_t av = head.rfind("AV");
    if (av == std::string_view::npos) return {};
    int n = 0;
    if (!ParseInt(head.substr(av + 2), n)) return {};
    return LocDB::Get("AVATAR" + std::to_string(n));
}

DialogShower::Dialog DialogShower::Parse(std::string_view prefix) {
    Dialog dialog;
    const LocDB* db = LocDB::Instance();
    // An empty dialog is a valid result; NextBlock then closes the player at once.
    if (!db) return dialog;
    std::vector<std::string> keys = db->CollectIDs(prefix);
    // Equal numbers keep the table's order, so a dialog always plays the same way.
    std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
        // Keys without a usable number count as -1 and so play before those numbered from 0.
        return GetNumFromID(a) < GetNumFromID(b);
    });
    std::array<bool, kSlots> named{false, false, false, false};
    for (const std::string& key : keys) {
        TextBlock block;
        block.fullID = key;
        block.text = LocDB::Get(key);
        const size_t at = key.find('@');
        // A key without "@" is logged but kept, and speaks from slot 0, the default of avatar_id.
        // A key with a bad slot is dropped below.
        if (at == std::string::npos) {
            Log::Error("Cannot parce avatar @ place in " + key);
        } else {
            // An "@" at the very end yields a null character, which fails the range check instead
            // of reading past the key.
            const char c = at + 1 < key.size() ? key[at + 1] : '\0';
            if (c < '0' || c >= '0' + kSlots) {
                Log::Error("Dialog avatar slot out of 0..3 in " + key);
                continue;
            }
            block.avatar_id = c - '0';
        }
        // The first block of a slot settles its nick, even an empty one; later keys of that slot
        // do not replace it.
        if (!named[static_cast<size_t>(block.avatar_id)]) {
            named[static_cast<size_t>(block.avatar_id)] = true;
            dialog.nicks[static_cast<size_t>(block.avatar_id)] = ExtractNick(key);
        }
        dialog.text_blocks.push_back(std::move(block));
    }
    return dialog;
}

float DialogShower::GetAvatarScale(int i) const {
    switch (i) {
    case 0:
        return avatarScale0;
    case 1:
        return avatarScale1;
    case 2:
        return avatarScale2;
    case 3:
        return avatarScale3;
    default:
        return 0;
    }
}

void DialogShower::SetAvatarScale(int i, float v) {
    switch (i) {
    case 0:
        avatarScale0 = v;
        break;
    case 1:
        avatarScale1 = v;
        break;
    case 2:
        avatarScale2 = v;
        break;
    case 3:
        avatarScale3 = v;
        break;
    default:
        break;
    }
}

std::string DialogShower::GetAvatarScaleName(int i) {
    return "avatarScale" + std::to_string(i);
}

void DialogShower::OnEnable() {
    started_ = false;
}

// NextBlock calls this from inside ShowStep, so the routines are stopped while that one is still
// executing; it then returns without another wait.
void DialogShower::CloseDialog() {
    if (closed_) return;
    closed_ = true;
    showDialog = false;
    StopAllRoutines();
    World::Destroy(gameObject());
}

void DialogShower::StopShow() {
    CloseDialog();
}

void DialogShower::FirstFrame() {
    started_ = true;
    const Vec2 size = SkipButtonSize({skipBtnRect.rect.width, skipBtnRect.rect.height});
    skipBtnRect.rect.width = size.x;
    skipBtnRect.rect.height = size.y;
    const BaseLevel* level = BaseLevel::instance.get();
    baseRect = level ? level->guiPlayZoneRect : AspectKeeper::actualNativeRect();
    // A play zone lower than the reference screen is stretched to its full height. With a native
    // height of 768, a zone at y 100 and 600 high becomes y 0 and 768 high.
    if (baseRect.height < AspectKeeper::nativeSize.y) {
        baseRect.height = AspectKeeper::nativeSize.y;
        baseRect.y = 0;
    }
    // playZoneOffset holds four margins, not a rectangle. A base at x 100, 600 wide, with left 10
    // and right 20 becomes x 90, 630 wide.
    workZone = Rect(baseRect.x - playZoneOffset.x, baseRect.y - playZoneOffset.y,
                    baseRect.width + playZoneOffset.x + playZoneOffset.width,
                    baseRect.height + playZoneOffset.y + playZoneOffset.height);
    if (music) SoundManager::PlayMusic(music);
    // The template's width is replaced: a base 600 wide with x 20 and side offset 30 leaves 550.
    dialogRect.width = baseRect.width - dialogRect.x - dialogSideOffsetX;
    cur_dialog = Parse(dialogIDPrefix);
    directAvatarFones.assign(kSlots, nullptr);
    const AvatarsDB* db = Resources::LoadAsset<AvatarsDB>("AvatarsDB");
    for (size_t i = 0; i < avatars.size() && i < static_cast<size_t>(kSlots); ++i) {
        if (!avatars[i]) continue;
        // Without the avatar table, each portrait gets background 1.
        const int bg = db ? db->GetFoneIndexByAvatarFrame(Resources::BaseName(avatars[i]->name)) : 1;
        // Background numbers start at 1. One outside the list leaves the entry null, and the
        // portrait is drawn without a background.
        if (bg >= 1 && static_cast<size_t>(bg) <= avatarFones.size())
            directAvatarFones[i] = avatarFones[static_cast<size_t>(bg - 1)];
    }
    // All slots start from the resting scale, whatever the template's four values were, so the
    // first speaker grows from there.
    for (int i = 0; i < kSlots; ++i)
        SetAvatarScale(i, avatarFromScale);
    const Rect button = skipBtnRect.GetGUIRect(baseRect);
    JoyManager::SetGuiPositionForCurrentMap(
        "Next", Vec2{button.x + button.width * 0.5f, button.y + button.height * 0.5f},
        AspectKeeper::guiMatrix);
    // A run with nobody to press skips the dialog as the cancel input would.
    if (Application::isHeadless) {
        CloseDialog();
        return;
    }
    StartRoutine(ShowStep());
}

void DialogShower::RestoreSound(float time) {
    const float volume = GamePrefs::instance()->MUSIC_VOLUME;
    SoundManager::StopDialog();
    SoundManager::FadeMusicVolume(time, volume);
    if (SamoletLevel::instance.alive()) SoundManager::FadeSamoletSoundVolume(time, 1);
}

void DialogShower::TweenScale(int slot, float to) {
    if (slot < 0 || slot >= kSlots) return;
    float* field = slot == 0   ? &avatarScale0
                   : slot == 1 ? &avatarScale1
                   : slot == 2 ? &avatarScale2
                               : &avatarScale3;
    // The field's address identifies its tween. An older tween on the same field would otherwise
    // go on writing against the new one.
    Tweens::Kill(field);
    Tweens::FieldTo<float>(TweenTarget(field, gameObject()), field, to, avatarScaleTime)
        ->SetEase(avatarScaleEaseType);
}

bool DialogShower::NextBlock() {
    while (!cur_dialog.text_blocks.empty()) {
        // Copied before the erase, which destroys the front element.
        TextBlock block = cur_dialog.text_blocks.front();
        cur_dialog.text_blocks.erase(cur_dialog.text_blocks.begin());
        dlgText = block.text;
        // If the same slot speaks again, the shrink started here is replaced at once by the growth
        // below.
        if (cur_avatar != -1) TweenScale(cur_avatar, avatarFromScale);
        cur_avatar = block.avatar_id;
        if (cur_avatar != -1) {
            TweenScale(cur_avatar, avatarTargetScale);
            // A portrait stays on screen once its slot has spoken.
            showAwatars[static_cast<size_t>(cur_avatar)] = true;
        }
        // A block with empty text still changes the speaker and reveals the portrait, then the
        // loop goes on to the next block in the same frame.
        if (!dlgText.empty()) return true;
    }
    CloseDialog();
    return false;
}

Routine DialogShower::ShowStep() {
    while (LoadingProgress::is_exist)
        co_await NextFrame{};
    co_await WaitForSeconds{startShowPause};
    // Update ignores presses until this is set, so one made during the pause does not count.
    showDialog = true;
    if (!NextBlock()) co_return;
    while (!dlgText.empty()) {
        float fade = 0;
        dialogFadeColor.a = 0;
        // Waits at least one frame, even with a press pending. A fadeSpeed of 2 completes the fade
        // in half a second.
        do {
            co_await NextFrame{};
            fade += GameManager::dt * fadeSpeed;
            dialogFadeColor.a = fade;
        } while (!userPressNext && fade < 1);
        // The last step can overshoot 1. A press that ended the fade is still set here, so it also
        // passes the wait below and moves on to the next block.
        dialogFadeColor.a = 1;
        while (!userPressNext)
            co_await NextFrame{};
        userPressNext = false;
        RestoreSound(0.3f);
        if (!NextBlock()) co_return;
    }
    RestoreSound(1);
}

void DialogShower::Update() {
    if (closed_) return;
    if (!started_) {
        FirstFrame();
        return;
    }
    if (!showDialog) return;
    if (InputManager::IsUserCancel() || Input::GetMouseButtonDown(1)) {
        CloseDialog();
        return;
    }
    if (Input::GetMouseButtonDown(0)) userPressNext = true;
}

void DialogShower::DrawPortrait(int i) {
    const size_t s = static_cast<size_t>(i);
    const float scale = GetAvatarScale(i);
    // Only the size is scaled, not the offset from the anchor: 128 at scale 1.1 becomes 140.8.
    const Rect scaled(avatarRect.x, avatarRect.y, avatarRect.width * scale, avatarRect.height * scale);
    const Rect r = ExtensionMethods::CalcGUIOffsetedAnchorRect(workZone, avatarsAnchors[s], scaled);
    GUI::depth = -5;
    if (s < directAvatarFones.size() && directAvatarFones[s]) GUI::DrawTexture(r, directAvatarFones[s]);
    const bool mirror = s < avatarMirror.size() && avatarMirror[s];
    // Indexes avatars without a check of its own; OnGUI calls this only for slots below the list's
    // size.
    if (avatars[s]) {
        if (mirror)
            GUI::DrawTexture(Rect(r.x + r.width, r.y, -r.width, r.height), avatars[s]);
        else
            GUI::DrawTexture(r, avatars[s]);
    }
    if (topRing)
        GUI::DrawTexture(
            Rect(r.x - ringGrowX, r.y + ringGrowY, r.width + 2 * ringGrowX, r.height - 2 * ringGrowY),
            topRing);
    if (i == cur_avatar) {
        const Color keep = GUI::color;
        GUI::color = dialogFadeColor;
        const Rect nr = ExtensionMethods::CalcGUIOffsetedAnchorRect(workZone, avatarsAnchors[s], nickRect);
        // A copy, so the alignment set for this slot does not change the skin's shared style.
        GUIStyle nick = GUI::skin->GetStyle("DialogNick");
        nick.alignment = (i == 1 || i == 2) ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
        GUI::Label(nr, GUIContent(cur_dialog.nicks[s]), nick);
        GUI::color = keep;
    }
    GUI::depth = 0;
}

void DialogShower::OnGUI() {
    if (!showDialog || closed_) return;
    if (const GameManager* gm = GameManager::instance.get()) {
        if (backFoneColor.a > 0) gm->DrawBackFone(backFoneColor);
        if (gm->skin()) GUI::skin = gm->skin();
    }
    GUI::matrix = AspectKeeper::guiMatrix;
    const int count = std::min(static_cast<int>(avatars.size()), kSlots);
    for (int i = 0; i < kSlots; ++i) {
        const size_t s = static_cast<size_t>(i);
        // The text box does not depend on the avatars list, so a slot without a portrait can still
        // speak.
        if (i == cur_avatar) {
            const Rect r =
                ExtensionMethods::CalcGUIOffsetedAnchorRect(workZone, avatarsAnchors[s], dialogRect);
            GUI::color = dialogFadeColor;
            GUI::Box(r, GUIContent(), GUI::skin->GetStyle("BoxedComixText"));
            GUI::Label(r, GUIContent(dlgText), GUI::skin->GetStyle("DialogText"));
            // Reset before the portrait is drawn, so that only the box, text and nick fade.
            GUI::color = Color::White();
        }
        if (i < count && showAwatars[s]) DrawPortrait(i);
    }
    const Rect button = skipBtnRect.GetGUIRect(baseRect);
    if (JoyManager::IsJoyConnected()) {
        if (SoundButton::BtnSnd(GUI::Button(button, GUIContent(), GUI::skin->GetStyle("ButtonArrow")) ||
                                JoyManager::IsPressed("Next")))
            userPressNext = true;
    } else if (SoundButton::BtnSnd(GUI::Button(button, GUIContent(), GUI::skin->GetStyle("ButtonClose")))) {
        CloseDialog();
    }
}

} // namespace bd
