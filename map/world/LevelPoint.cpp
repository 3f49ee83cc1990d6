/*
 * Drives the look of a map point from the profile's progress. Prepare does its work once, from
 * Start or InitStateFromLevelNum, whichever comes first, and finds the frames, icons and hover
 * effect that later calls rely on. For an ordinary level, icon, label, state, gate and stars are
 * then set in that order, and the last check can still turn the point into a not loaded one. State
 * changes go through SetState, which keeps frame, label, hover effect and listeners in step.
 */
#include "map/world/LevelPoint.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "map/world/Gui_SelectLevel.h"
#include "map/world/LevelBlockIcon.h"
#include "map/world/LevelMapIcon.h"
#include "map/world/LevelPointOverFx.h"
#include "map/world/SpecialLevels.h"
#include "profile/Profile.h"

#include <string>

namespace bd {

namespace {

// Puts the object at depth z, in front of the map (-1) or behind its backdrop (10).
void SetDepth(Component* c, float z) {
    if (!c) return;
    Vec3 p = c->transform().localPosition();
    c->transform().SetLocalPosition(Vec3{p.x, p.y, z});
}

// A missing sprite, atlas or frame name falls back to frame 0, so the result is never negative.
int FrameOf(const Sprite* s, const std::string& name) {
    if (!s || !s->atlas()) return 0;
    const int i = s->atlas()->FindFrame(name);
    return i < 0 ? 0 : i;
}

} // namespace

const char* LevelPoint::StateName(State s) {
    switch (s) {
    case State::DISABLED:
        return "DISABLED";
    case State::COMPLEETED:
        return "COMPLEETED";
    case State::CURRENT:
        return "CURRENT";
    }
    return "";
}

void LevelPoint::Start() {
    Prepare();
}

void LevelPoint::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    if (!sprite) sprite = gameObject()->GetComponent<Sprite>();
    indexCompleted = FrameOf(sprite.get(), completedFrame);
    indexCurrent = FrameOf(sprite.get(), currentFrame);
    indexDisabled = FrameOf(sprite.get(), nextFrame);
    InitIcons();
    if (!fx) fx = gameObject()->GetComponent<LevelPointOverFx>();
    if (IsAdditionalLevel() && !additionalParent)
        Log::Error("Additional level don`t have parent LevelPoint", this);
}

void LevelPoint::InitIcons() {
    for (LevelMapIcon* found : gameObject()->GetComponentsInChildren<LevelMapIcon>(true)) {
        // The gate is itself a LevelMapIcon, so the search finds both kinds and this test sorts
        // them. Of several ordinary icons the last one found is kept.
        if (found->GetType().IsA(LevelBlockIcon::StaticType()))
            blockIcon = static_cast<LevelBlockIcon*>(found);
        else
            icon = found;
    }
    // Dropping the reference too makes CheckAndUpdateBlockIcon return quietly on these editions,
    // and the gate's show is skipped.
    if (Edition::DesktopOrPremium() && blockIcon) {
        blockIcon->gameObject()->SetActive(false);
        blockIcon.reset();
    }
}

bool LevelPoint::IsAdditionalLevel() const {
    return SpecialLevels::IsAdditional(levelNumber);
}

bool LevelPoint::IsSpecialLevel() const {
    return SpecialLevels::IsSpecial(levelNumber);
}

// Special levels keep their own progress in the profile. Without a profile the result is 0, so no
// level from 1 up counts as played.
int LevelPoint::LastPlayedLevel() const {
    const Profile* p = Profile::current.get();
    if (!p) return 0;
    return IsSpecialLevel() ? p->christmasLevels.GetLastPlayedLevel() : p->GetLastPlayedLevel();
}

void LevelPoint::InitStateFromLevelNum() {
    Profile* p = Profile::current.get();
    if (!p) return;
    Prepare();
    countAvatars = 0;
    if (IsAdditionalLevel()) {
        InitAdditionalState();
        return;
    }
    const int current = p->GetCurrentLevelForLevel(levelNumber);
    if (LastPlayedLevel() < levelNumber)
        HideIcon(false);
    else
        ShowIcon(true);
    if (SpriteText* label = numberSprite.get())
        label->text = std::to_string(SpecialLevels::ConvertToLocalLevelNumber(levelNumber));
    // With a current level of 5, point 6 is disabled, 5 is current and 4 is completed.
    SetState(current < levelNumber    ? State::DISABLED
             : current == levelNumber ? State::CURRENT
                                      : State::COMPLEETED);
    // Has to follow SetState and the icon calls: it reads the new state and may push back a gate
    // that ShowIcon has just brought forward.
    CheckAndUpdateBlockIcon();
    if (starSprite) {
        const GameManager* gm = GameManager::instance.get();
        // Only levels below the current one are asked for their stars; the others get 0, which
        // hides the badge.
        SetStars(levelNumber < current && gm ? gm->GetStarsForCompletedLevel(levelNumber) : 0);
    }
    UpdateNotLoadStatus();
}

// Reads the parent point's state, so the parent must be set up first. Without a parent, or with
// one not completed, the point stays disabled.
void LevelPoint::InitAdditionalState() {
    const LevelPoint* parent = additionalParent.get();
    if (parent && parent->IsCompleeted()) {
        const Profile* p = Profile::current.get();
        if (p && p->IsAdditioanlLevelComplete(levelNumber)) {
            ShowIcon(true);
            SetState(State::COMPLEETED);
        } else {
            HideIcon(false);
            SetState(State::CURRENT);
        }
        if (SpriteText* label = numberSprite.get())
            label->text = std::to_string(levelNumber - SpecialLevels::additionalLevelsOffset);
    } else {
        SetState(State::DISABLED);
    }
    SetStars(0);
}

void LevelPoint::UpdateNotLoadStatus() {
    const Gui_SelectLevel* map = Gui_SelectLevel::instance.get();
    const bool seasonalMap = map && map->isSpecialLevels();
    const GameManager* gm = GameManager::instance.get();
    const int all = gm ? gm->allLevelsCount() : 0;
    // With 120 levels, point 121 is not loaded, while numbers above 9999 are exempt from the
    // count. Without a GameManager the count is 0, so 1 to 9999 all become not loaded.
    if ((IsSpecialLevel() && !seasonalMap) || (levelNumber <= 9999 && levelNumber > all)) SetNotLoaded();
}

void LevelPoint::SetNotLoaded() {
    notLoaded = true;
    SetState(State::DISABLED);
    SetStars(0);
    if (Sprite* s = sprite.get()) s->color = notExistLevelColor;
}

int LevelPoint::GetFrameIndex(State s) const {
    switch (s) {
    case State::DISABLED:
        return indexDisabled;
    case State::COMPLEETED:
        return indexCompleted;
    case State::CURRENT:
        return indexCurrent;
    }
    Log::Error("Not supported " + std::to_string(static_cast<int>(s)), this);
    return 0;
}

void LevelPoint::SetState(State s) {
    state = s;
    // Raised on every call, even for an unchanged state or without a sprite, and before the
    // picture changes, so a listener still finds the old frame.
    OnChangeState.Raise(s);
    Sprite* picture = sprite.get();
    if (!picture) return;
    picture->SetSprite(GetFrameIndex(s));
    if (SpriteText* label = numberSprite.get()) label->gameObject()->SetActive(s != State::DISABLED);
    if (LevelPointOverFx* hover = fx.get()) {
        if (s == State::DISABLED || s == State::COMPLEETED)
            hover->Deactivate();
        else if (!IsAdditionalLevel())
            hover->PlayActiveLoop();
        hover->SetEnabled(s != State::DISABLED);
    }
}

void LevelPoint::SetStars(int stars) {
    Sprite* badge = starSprite.get();
    if (stars < 0 || stars > 3) {
        Log::Error("Wrong star count: " + std::to_string(stars), this);
        return;
    }
    if (!badge) return;
    if (stars == 0) {
        badge->gameObject()->SetActive(false);
        return;
    }
    badge->gameObject()->SetActive(true);
    badge->SetSprite(stars == 1 ? oneStarFrame : stars == 2 ? twoStarFrame : threeStarFrame);
}

void LevelPoint::CheckAndUpdateBlockIcon() {
    const GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    int stars = 0, toPass = 0, keys = 0;
    const bool isOk = gm->GetLevelPassData(levelNumber, stars, toPass, keys);
    // A needed star count above 0 is what marks a level as gated; a gate on any other level is
    // logged and moved out of sight.
    if (toPass > 0) {
        LevelBlockIcon* gate = blockIcon.get();
        if (!gate) {
            if (!Edition::DesktopOrPremium())
                Log::Error("LevelBlockIcon not presented for block level: " + std::to_string(levelNumber),
                           this);
            return;
        }
        gate->SetValues(stars, keys, toPass, isOk);
        // Depth 10 puts the gate behind the backdrop while its object stays active. On the current
        // level the depth set by ShowIcon or HideIcon is kept.
        if (state != State::CURRENT) SetDepth(gate, 10);
    } else if (LevelBlockIcon* gate = blockIcon.get()) {
        Log::Error("LevelBlockIcon present for not block level: " + std::to_string(levelNumber), this);
        SetDepth(gate, 10);
    }
}

// The gate comes forward whatever the argument; checkLastPlayed limits only the icon.
void LevelPoint::ShowIcon(bool checkLastPlayed) {
    SetDepth(blockIcon.get(), -1);
    if (LevelMapIcon* picture = icon.get())
        if (!checkLastPlayed || LastPlayedLevel() >= levelNumber) picture->SetVisible(true);
}

// With hideBlock false the gate keeps its depth, so the icon of a level not yet played can be
// hidden without touching its gate.
void LevelPoint::HideIcon(bool hideBlock) {
    if (LevelMapIcon* picture = icon.get()) picture->SetVisible(false);
    if (hideBlock) SetDepth(blockIcon.get(), 10);
}

void LevelPoint::EnableOver(bool on) {
    if (LevelPointOverFx* hover = fx.get()) hover->SetEnabled(on);
}

void LevelPoint::OnMouseEnter() {
    if (Gui_SelectLevel* map = Gui_SelectLevel::instance.get()) map->OnOverLevelPoint(this);
}

void LevelPoint::OnMouseExit() {
    if (Gui_SelectLevel* map = Gui_SelectLevel::instance.get()) map->OnOverLostLevelPoint(this);
}

void LevelPoint::OnMouseDown() {
    if (Gui_SelectLevel* map = Gui_SelectLevel::instance.get()) map->OnSelectLevelPoint(this);
}

void LevelPoint::OnMouseUp() {
    if (Gui_SelectLevel* map = Gui_SelectLevel::instance.get()) map->ActivateLevlPoint(this);
}

// Goes through the pointer handler, so a change there also changes the gamepad's focus;
// unZoomButFromJoy does the same for leaving.
void LevelPoint::ZoomButFromJoy() {
    OnMouseEnter();
}

void LevelPoint::unZoomButFromJoy() {
    OnMouseExit();
}

} // namespace bd
