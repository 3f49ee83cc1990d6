/*
 * Plays the map's progress shows: new stars, a completed level, an opened gate.
 * PrepareForShowMethods puts the points back to how they looked before the progress, and
 * CheckShowMethods starts at most one pending show per call from the flags in
 * States::select_level. The longer shows are coroutines that share busyFlag: while it is set no
 * further show starts, so a show that has set it must release it on every way out. Points and
 * effects are held as Refs and tested again after a wait, since they may be gone when the routine
 * resumes.
 */
#include "map/world/Gui_SelectLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/LoadingProgress.h"
#include "foundation/PremiumManager.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/LevelsDB.h"
#include "map/world/Gui_SelectLevelParts.h"
#include "map/world/LevelBlockIcon.h"
#include "map/world/LevelPoint.h"
#include "map/world/SpecialLevels.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "road/BallInfo.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"

#include <algorithm>
#include <string>
#include <vector>

namespace bd {

using select_level_parts::PlaySound;

namespace {

// The completed point's bounce and the new current point's arrival.
constexpr float kCompletedScale = 1.3f;
constexpr float kArrivalScale = 1.5f;
constexpr float kArrivalTime = 1;
constexpr float kBadgeScale = 1.3f;
constexpr float kFastTime = 0.2f;

// A null tween counts as not running, so a wait built on this ends at once when there is nothing
// to animate.
bool Running(const TweenPtr& t) {
    return t && t->IsActive() && !t->IsComplete();
}

Vec3 Flat(Vec3 v, float depth) {
    v.z = depth;
    return v;
}

// Stops the effect's emitters and lets them go; their particles fade out by themselves.
std::vector<Ref<ParticleSystem>> ReleaseEmitters(GameObject* effect) {
    std::vector<Ref<ParticleSystem>> released;
    if (!effect) return released;
    for (ParticleSystem* ps : effect->GetComponentsInChildren<ParticleSystem>(true)) {
        // Has to happen before the effect is destroyed: ShowCompleteLevel destroys it right after
        // this call, while particles may still be visible.
        ps->Detach();
        released.emplace_back(ps);
    }
    return released;
}

} // namespace

// --- Progress animations

GameObject* Gui_SelectLevel::CreateEffect(const std::string& name, Vec3 at) {
    // Effects are optional: an empty name or one without a template gives nullptr, and the shows
    // here carry on without it.
    if (name.empty() || !Resources::HasTemplate(name)) return nullptr;
    at.z -= 1;
    return Resources::Instantiate(name, at);
}

// End point of the crystal flight: a corner of the upgrade rectangle, shifted by offsetX, is
// converted from GUI to world space. Its z is then replaced by depth, so the flight stays in the
// plane it started in.
Vec3 Gui_SelectLevel::CrystalIconWorldPos(float depth) const {
    const Rect r = AnchoredUpgradeRect();
    const Vec3 corner{r.x + r.width + offsetX, r.y + r.height, 0};
    return Flat(AspectKeeper::GameGUIToWorld(Camera::main(), corner), depth);
}

// Leaves the pending flags set, because CheckShowMethods still has to consume them; clearing one
// here would lose its show.
void Gui_SelectLevel::PrepareForShowMethods() {
    const State_SelectLevel& map = States::select_level;
    if (map.showNewStars)
        if (LevelPoint* point = GetLevelPoint(map.newStarsLevel, true)) point->SetStars(map.newStarsFrom);
    if (map.lastCompletedLevel > 0) HideCurrentStatus(map.lastCompletedLevel);
    if (map.showUnblockLevel) {
        LevelPoint* point = GetLevelPoint(GetMapCurrentLevel(), true);
        LevelBlockIcon* gate = point ? point->blockIcon.get() : nullptr;
        const GameManager* gm = GameManager::instance.get();
        int stars = 0, toPass = 0, keys = 0;
        if (gate && gm) {
            gm->GetLevelPassData(point->levelNumber, stars, toPass, keys);
            // False draws the gate closed even when the numbers already suffice; ShowUnblockLevel
            // opens it later.
            gate->SetValues(stars, keys, toPass, false);
        }
    }
}

// Undoes on screen what completing the level changed: the level goes back to CURRENT, and the
// additional and the following level to DISABLED, with their icons hidden and gates pushed behind
// the backdrop. ShowCompleteLevel plays the same changes forward.
void Gui_SelectLevel::HideCurrentStatus(int completedLevel) {
    if (LevelPoint* point = GetLevelPoint(completedLevel, true)) {
        point->SetState(LevelPoint::State::CURRENT);
        if (LevelPoint* add = FindAddLevelPoint(completedLevel)) {
            add->SetState(LevelPoint::State::DISABLED);
            add->HideIcon(true);
        }
    }
    LevelPoint* next = GetLevelPoint(completedLevel + 1, true);
    if (next && !next->IsAdditionalLevel()) {
        next->SetState(LevelPoint::State::DISABLED);
        next->HideIcon(true);
    }
}

// The branches are in order of priority and one call takes only the first that applies. After a
// win with new stars, the first call starts the star show, and the completion show waits for a
// later call that finds busyFlag clear.
void Gui_SelectLevel::CheckShowMethods() {
    State_SelectLevel& map = States::select_level;
    if (busyFlag) {
        hideFrame = Time::frameCount + 5;
        return;
    }
    if (map.showNewStars) {
        map.showNewStars = false;
        StartRoutine(ShowNewStars(map.newStarsFrom, map.newStarsTo, map.newStarsLevel, false));
    } else if (map.lastCompletedLevel > 0) {
        // Copied first, because the field is reset to -1, which fails the test above, before the
        // two calls below use the number.
        const int level = map.lastCompletedLevel;
        map.lastCompletedLevel = -1;
        StartRoutine(ShowCompleteLevel(level));
        // Not awaited behind the animation, so a special level's letters do not depend on the show
        // reaching its end.
        OnCompleteLevel(level);
    } else if (map.showKeyLetter) {
        map.showKeyLetter = false;
        map.ShowKeyLetter();
        UpdateCurPointBlockStatus();
    } else if (map.showUnblockLevel) {
        map.showUnblockLevel = false;
        StartRoutine(ShowUnblockLevel(GetMapCurrentLevel()));
    } else if (shopTooltip && !Edition::Desktop() && !PremiumManager::ShouldDisableShop()) {
        CheckShowShopTooltip();
    }
}

Routine Gui_SelectLevel::WaitLoadingProgressShow() {
    while (LoadingProgress::is_exist)
        co_await NextFrame{};
}

Routine Gui_SelectLevel::ShowCompleteLevel(int completedLevel) {
    FocusToLevel(completedLevel);
    const bool additional = SpecialLevels::IsAdditional(completedLevel);
    Ref<LevelPoint> done(GetLevelPoint(completedLevel, true));
    // Stays empty for an additional level, a missing point or one that is not loaded. The flight
    // and the arrival are then skipped, but the routine still runs on to clear busyFlag.
    Ref<LevelPoint> next;
    if (!additional)
        if (LevelPoint* n = GetLevelPoint(completedLevel + 1, true); n && !n->notLoaded)
            next = Ref<LevelPoint>(n);
    const ShowParams& sp = showNewLevelParams;
    busyFlag = true;
    co_await WaitLoadingProgressShow();

    if (LevelPoint* p = done.get()) {
        p->SetState(LevelPoint::State::CURRENT);
        co_await WaitForSeconds{sp.startPause};
    }
    if (LevelPoint* p = done.get()) {
        CreateEffect(sp.PS1, p->transform().position());
        PlaySound(&SoundDB::compliteLevel);
        if (Sprite* picture = p->sprite.get()) {
            // Tweens already running on this transform are killed first, or two of them would
            // write the scale in turn.
            Tweens::Kill(&picture->transform());
            TweenPtr bounce =
                Tweens::ScaleTo(picture->transform(), Vec3{kCompletedScale, kCompletedScale, 1}, sp.showTime);
            bounce->SetEase(Ease::OutBounce);
            auto bouncing = [bounce] { return Running(bounce); };
            co_await WaitWhile(bouncing);
        }
    }
    if (LevelPoint* p = done.get()) {
        p->SetState(LevelPoint::State::COMPLEETED);
        if (Sprite* picture = p->sprite.get()) {
            // The bounce ends at 1.3, so the scale is put back to 1 here along with the change of
            // frame.
            Tweens::Kill(&picture->transform());
            picture->transform().SetLocalScale(Vec3{1, 1, 1});
        }
    }

    if (done && next) {
        const Vec3 from = done->transform().position() + Vec3{0, 0, flyZOffset};
        const Vec3 to = next->transform().position() + Vec3{0, 0, flyZOffset};
        Ref<GameObject> effect;
        if (!sp.PS2.empty() && Resources::HasTemplate(sp.PS2))
            effect = Ref<GameObject>(Resources::Instantiate(sp.PS2, from));
        TweenPtr camera = MoveCameraFocusTo(to, -sp.flySpeed, sp.flyEase);
        // The wait follows the effect when there is one and the camera otherwise, so the arrival
        // comes after a flight even if the template is missing.
        TweenPtr flight = camera;
        if (GameObject* go = effect.get()) {
            flight = Tweens::MoveTo(go->transform(), to, sp.flySpeed);
            flight->SetEase(sp.flyEase);
            flight->SetSpeedBased(true);
        }
        auto flying = [flight] { return Running(flight); };
        co_await WaitWhile(flying);
        if (GameObject* go = effect.get()) {
            ReleaseEmitters(go);
            World::Destroy(go);
        }
    }

    if (LevelPoint* n = next.get()) {
        if (Sprite* picture = n->sprite.get()) {
            Tweens::Kill(&picture->transform());
            // The picture starts enlarged and settles to 1 within kArrivalTime, while only
            // showTime is awaited. With a showTime of 0.5 the routine goes on half a second before
            // the scale has settled.
            picture->transform().SetLocalScale(Vec3{kArrivalScale, kArrivalScale, 1});
            Tweens::ScaleTo(picture->transform(), Vec3{1, 1, 1}, kArrivalTime)->SetEase(Ease::OutBounce);
            Tweens::ColorTo(
                TweenTarget(picture), [picture] { return picture->color; },
                [picture](const Color& c) { picture->color = c; }, Color::White(), sp.showTime);
        }
        co_await WaitForSeconds{sp.showTime};
    }
    if (LevelPoint* n = next.get()) {
        CreateEffect(sp.PS3, n->transform().position());
        const GamePrefs* prefs = GamePrefs::instance();
        // No prefs, no ball entry or an empty clip name just leaves the arrival silent.
        if (const BallInfo* blue = prefs ? prefs->GetBall(static_cast<BALL_TYPE>(0)) : nullptr;
            blue && !blue->spellSound.empty())
            SoundManager::Play(blue->spellSound);
        n->SetState(LevelPoint::State::CURRENT);
        // Brings the gate to the front again, but shows the icon only if the last played level has
        // reached this number.
        n->ShowIcon(true);
    }

    if (LevelPoint* add = FindAddLevelPoint(completedLevel)) {
        add->SetState(LevelPoint::State::CURRENT);
        add->ShowIcon(true);
    }
    co_await WaitForSeconds{sp.puaseAfterShowFX};
    if (!additional && next) FocusToLevel(completedLevel + 1);
    // Comes last, because from here on CheckShowMethods may start the next pending show.
    busyFlag = false;
}

// Runs on its own from CheckShowMethods, or awaited in a row by GiveUblockStarsAndCrystals. The
// latter asks for the fast form, with a short camera glide, no start pause and a quicker badge and
// crystal flight.
Routine Gui_SelectLevel::ShowNewStars(int oldStars, int newStars, int levelNum, bool needFastShow) {
    Ref<LevelPoint> level(GetLevelPoint(levelNum, true));
    if (!level) co_return;
    busyFlag = true;
    if (oldStars == 0) level->SetState(LevelPoint::State::CURRENT);
    level->SetStars(oldStars);
    const ShowParams& sp = showNewStarsParams;
    if (needFastShow) {
        TweenPtr glide = MoveCameraFocusTo(level->transform().position(), kFastTime, Ease::OutExpo);
        auto gliding = [glide] { return Running(glide); };
        co_await WaitWhile(gliding);
        co_await WaitLoadingProgressShow();
    } else {
        FocusToLevel(levelNum);
        co_await WaitLoadingProgressShow();
        co_await WaitForSeconds{sp.startPause};
    }
    if (!level) {
        // unblocking_ is true only during a series of gifts, so a single show frees the screen
        // here, while one in the series leaves it busy for the next.
        busyFlag = unblocking_;
        co_return;
    }
    Ref<Sprite> badge(level->starSprite.get());
    // With oldStars 0 the badge has just been hidden by SetStars, so the growth is skipped and the
    // badge first appears with the new stars below.
    if (Sprite* b = badge.get(); b && b->gameObject()->activeInHierarchy()) {
        TweenPtr grow = Tweens::ScaleTo(b->transform(), Vec3{kBadgeScale, kBadgeScale, 1},
                                        needFastShow ? kFastTime : sp.showTime);
        grow->SetEase(sp.flyEase);
        auto growing = [grow] { return Running(grow); };
        co_await WaitWhile(growing);
    }
    if (LevelPoint* p = level.get()) {
        p->SetStars(newStars);
        // The sound follows the new total, not the gain: going from 1 to 3 plays star3Show alone.
        if (newStars == 3)
            PlaySound(&SoundDB::star3Show);
        else if (newStars == 2)
            PlaySound(&SoundDB::star2Show);
        else if (newStars == 1)
            PlaySound(&SoundDB::star1Show);
        Sprite* b = badge.get();
        const Vec3 at = b ? b->transform().position() : p->transform().position();
        CreateEffect(sp.PS1, at);
        if (!isSpecialLevels()) {
            // Set here as well as in the routine, so the wait below holds even if the routine has
            // not run its first line yet.
            crystallsFlyToIcon = true;
            StartRoutine(FlyCrystallToIcon(at - Vec3{0, 0, 1}, needFastShow));
        }
        if (b) Tweens::ScaleTo(b->transform(), Vec3{1, 1, 1}, sp.puaseAfterShowFX)->SetEase(Ease::InBounce);
    }
    co_await WaitForSeconds{sp.puaseAfterShowFX};
    auto flying = [this] { return crystallsFlyToIcon; };
    // The flag is cleared only after the crystal particles have faded, so this wait can outlast
    // the pause above.
    co_await WaitWhile(flying);
    busyFlag = unblocking_;
}

Routine Gui_SelectLevel::FlyCrystallToIcon(Vec3 from, bool needFast) {
    crystallsFlyToIcon = true;
    Ref<GameObject> effect;
    if (!crystallsFlyPrefab.empty() && Resources::HasTemplate(crystallsFlyPrefab))
        effect = Ref<GameObject>(Resources::Instantiate(crystallsFlyPrefab, from));
    const Vec3 target = CrystalIconWorldPos(from.z);
    if (GameObject* go = effect.get()) {
        TweenPtr flight =
            Tweens::MoveTo(go->transform(), target, needFast ? crystallsFlyTime / 3 : crystallsFlyTime);
        flight->SetEase(crystallsFlyEase);
        auto flying = [flight] { return Running(flight); };
        co_await WaitWhile(flying);
    }
    // An earlier bounce is ended before rest is read, because a value taken in mid-bounce would
    // become the size the icon returns to.
    Tweens::Kill(&curCrystallIconScale, true);
    const float rest = curCrystallIconScale;
    curCrystallIconScale = fromCrystallIconScale;
    Tweens::FloatTo(
        TweenTarget(&curCrystallIconScale, this), [this] { return curCrystallIconScale; },
        [this](float v) { curCrystallIconScale = v; }, rest, crystallIconScaleTime)
        ->SetEase(Ease::OutBounce);
    std::vector<Ref<ParticleSystem>> fading = ReleaseEmitters(effect.get());
    PlaySound(&SoundDB::addCrystals);
    // The list lives in the coroutine's frame, so the reference stays valid across the wait.
    // Without an effect the list is empty, any_of gives false and the wait ends at once.
    auto fadingOut = [&fading] {
        return std::any_of(fading.begin(), fading.end(),
                           [](const Ref<ParticleSystem>& ps) { return ps.alive(); });
    };
    co_await WaitWhile(fadingOut);
    if (GameObject* go = effect.get()) World::Destroy(go);
    crystallsFlyToIcon = false;
}

Routine Gui_SelectLevel::ShowUnblockLevel(int cur_level) {
    Ref<LevelPoint> level(GetLevelPoint(cur_level, true));
    // Returns with busyFlag untouched. Where InitIcons has dropped the gate, as on desktop or
    // premium, the show ends here.
    if (!level || !level->blockIcon) co_return;
    busyFlag = true;
    int stars = 0, toPass = 0, keys = 0;
    if (const GameManager* gm = GameManager::instance.get())
        gm->GetLevelPassData(cur_level, stars, toPass, keys);
    level->blockIcon->SetValues(stars, keys, toPass, false);
    const ShowParams& sp = showUnblockParams;
    co_await WaitLoadingProgressShow();
    if (sp.startPause > 0) co_await WaitForSeconds{sp.startPause};
    // With 17 stars of 20 needed, 3 are handed out. The call is awaited, so the gate opens only
    // after the last gift has been shown.
    if (ShopDB::UNBLOCK_AWARD() && stars < toPass) co_await GiveUblockStarsAndCrystals(toPass - stars);
    if (level) {
        TweenPtr glide = MoveCameraFocusTo(level->transform().position(), -sp.flySpeed, sp.flyEase);
        auto gliding = [glide] { return Running(glide); };
        co_await WaitWhile(gliding);
    }
    if (LevelBlockIcon* gate = level ? level->blockIcon.get() : nullptr) {
        // The star count still dates from before the gifts, which does not show, as the open gate
        // hides its star texts.
        gate->SetValues(stars, keys, toPass, true);
        const Sprite* mark = gate->okSprite.get();
        CreateEffect(sp.PS1, mark ? mark->transform().position() : gate->transform().position());
        PlaySound(&SoundDB::unblockLevel);
    }
    if (sp.puaseAfterShowFX > 0) co_await WaitForSeconds{sp.puaseAfterShowFX};
    FocusToLevel(cur_level);
    busyFlag = false;
}

// Plans the gifts in two passes, first filling levels up to 2 stars, then up to 3. starsToAdd goes
// by reference and shrinks, so the second pass gets only the remainder.
Routine Gui_SelectLevel::GiveUblockStarsAndCrystals(int starsToAdd) {
    const int current = GetMapCurrentLevel();
    // Indexed by level number, so slot 0 stays unused. The clamp keeps a negative level from
    // turning into a huge size.
    std::vector<int> giving(static_cast<size_t>(std::max(current, 0)), 0);
    DistributeStars(current, giving, starsToAdd, 2);
    DistributeStars(current, giving, starsToAdd, 3);
    // The star shows keep the screen busy between them: the gate's sequence frees it.
    unblocking_ = true;
    for (int i = 1; i < current; ++i) {
        GameManager* gm = GameManager::instance.get();
        // Breaks instead of returning, so that unblocking_ is still reset; left true, it would
        // make later star shows keep the screen busy.
        if (!gm) break;
        const LevelDesc* desc = gm->GetLevelDesc(i);
        const int gift = giving[static_cast<size_t>(i)];
        if ((desc && desc->levelType != LEVEL_TYPE::DUEL) || gift == 0) continue;
        const int old = gm->GetStarsForCompletedLevel(i);
        gm->AddStarsAndCrystals(i, old, old + gift);
        co_await ShowNewStars(old, old + gift, i, true);
        busyFlag = true;
    }
    unblocking_ = false;
}

// Fills the lowest levels first, up to maxStars each, counting stars already owned or planned.
// With levels 1 to 3 holding 1, 2 and 3 stars and 3 to give, the pass for 2 gives level 1 one
// star; the pass for 3 then gives one each to levels 1 and 2.
void Gui_SelectLevel::DistributeStars(int curLevel, std::vector<int>& starsGiving, int& starsToAdd,
                                      int maxStars) {
    if (curLevel < 2 || starsToAdd <= 0) return;
    if (starsGiving.size() < static_cast<size_t>(curLevel))
        starsGiving.resize(static_cast<size_t>(curLevel), 0);
    const GameManager* gm = GameManager::instance.get();
    for (int n = 1; n < curLevel && starsToAdd > 0; ++n) {
        const LevelDesc* desc = gm ? gm->GetLevelDesc(n) : nullptr;
        // Skips only a known type other than DUEL; a level without a description still takes
        // stars. The gift loop uses the same test, and the two must agree or planned stars would
        // not be handed out.
        if (desc && desc->levelType != LEVEL_TYPE::DUEL) continue;
        int& given = starsGiving[static_cast<size_t>(n)];
        const int room = maxStars - given - (gm ? gm->GetStarsForCompletedLevel(n) : 0);
        // Room can be negative: a level with 3 stars has 2 - 0 - 3 = -1 in the first pass.
        if (room <= 0) continue;
        const int gift = std::min(room, starsToAdd);
        given += gift;
        starsToAdd -= gift;
    }
}

// Adds one marked letter of each of three types to the profile. Without a profile it returns
// before showLetters is raised, so the flag is not set for letters that were not added.
void Gui_SelectLevel::OnCompleteSpecial(int level) {
    if (level != kSpecialGiftLevel || Edition::DesktopOrPremium()) return;
    Profile* p = Profile::current.get();
    if (!p) return;
    using LT = CommandProcessor::LETTER_TYPE;
    for (LT type : {LT::SEND_GOLD, LT::SEND_CRISTALS, LT::EXTRA_LIVE}) {
        Letter letter;
        letter.type = type;
        letter.markLetter = true;
        p->letters.push_back(letter);
    }
    States::select_level.showLetters = true;
}

void Gui_SelectLevel::OnCompleteLevel(int completedLevel) {
    if (SpecialLevels::IsSpecial(completedLevel)) OnCompleteSpecial(completedLevel);
}
} // namespace bd
