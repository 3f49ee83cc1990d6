#include "map/world/Gui_SelectLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/ANCHOR.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMapSelectLevel.h"
#include "foundation/LoadingProgress.h"
#include "foundation/PremiumManager.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "foundation/Utils.h"
#include "level/LevelsDB.h"
#include "map/world/LevelBlockIcon.h"
#include "map/world/LevelPoint.h"
#include "map/world/LevelPointOverFx.h"
#include "map/world/MapController.h"
#include "map/world/SpecialLevels.h"
#include "net/EnemyInfo.h"
#include "net/FBHelper.h"
#include "net/Gui_Friends.h"
#include "net/Internet.h"
#include "net/PriceProcessor.h"
#include "net/RequestObject.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/shop/ShopDB.h"
#include "road/BallInfo.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"
#include "tutorial/TutorialTooltip.h"

#include <algorithm>
#include <string>

namespace bd {

namespace {

// The last level of the first map: where the focus goes when the edition has no second map.
constexpr int kLastFirstMapLevel = 91;
constexpr int kFirstSecondMapLevel = 92;
constexpr int kLastNumberedLevel = 999;
// The focus glide.
constexpr float kFocusTime = 0.5f;
// Right of the upgrade button's centre, GUI units.
constexpr float kUpgradeControlShift = 237;
// The completed point's bounce and the new current point's arrival.
constexpr float kCompletedScale = 1.3f;
constexpr float kArrivalScale = 1.5f;
constexpr float kArrivalTime = 1;
constexpr float kBadgeScale = 1.3f;
constexpr float kFastTime = 0.2f;

bool Running(const TweenPtr& t) {
    return t && t->IsActive() && !t->IsComplete();
}

bool Standalone() {
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->standalone();
}

void PlaySound(std::string SoundDB::*clip) {
    if (const SoundDB* db = SoundDB::instance; db && !(db->*clip).empty()) SoundManager::Play(db->*clip);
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
        ps->Detach();
        released.emplace_back(ps);
    }
    return released;
}

// The picture on the sprite, at the size of the frame it showed.
void ShowPicture(Sprite& sprite, const TexturePtr& picture) {
    if (!picture || picture->width() <= 0 || picture->height() <= 0) return;
    const SpriteFrame* was = sprite.frame();
    const float worldWidth = was && was->sourceSize.x > 0 ? was->sourceSize.x / was->pixelsPerUnit : 0.5f;
    auto atlas = std::make_shared<SpriteAtlas>(picture->name, picture);
    SpriteFrame frame;
    frame.name = picture->name;
    frame.rect = Rect(0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height()));
    frame.sourceSize = Vec2{frame.rect.width, frame.rect.height};
    frame.pixelsPerUnit = frame.rect.width / worldWidth;
    atlas->AddFrame(frame);
    sprite.SetSprite(atlas, 0);
}

bool StyledButton(const Rect& r, const GUIContent& content, const char* styleName) {
    GUISkin* skin = GUI::skin.get();
    const GUIStyle* style = skin ? skin->FindStyle(styleName) : nullptr;
    return style ? GUI::Button(r, content, *style) : GUI::Button(r, content);
}

Rect Anchored(ANCHOR anchor, const Rect& r) {
    return AspectKeeper::CalcActualAnchorRect(anchor, r);
}

} // namespace

void Gui_SelectLevel::Awake() {
    Gui_WindowBase2::Awake();
    instance = this;
    States::select_level.needReloadMap = false;
    AchievementManager* achievements = AchievementManager::instance();
    disableAchievements = !achievements || achievements->disableAchMngr;
    specialLevels = gameObject()->GetComponent<SpecialLevels>();
    const std::vector<ShopDB::Bundle> bundles = ShopDB::GetBundlesSet();
    shopEnabled =
        !bundles.empty() && !Standalone() && !PremiumManager::ShouldDisableShop() && !isSpecialLevels();
    if (shopEnabled)
        shopSalesEnabled =
            std::any_of(bundles.begin(), bundles.end(), [](const ShopDB::Bundle& b) { return b.isSale(); });
    if (PriceProcessor::GetSaleMinutes() <= FileTicks::zero()) shopSalesEnabled = false;
    if (!shopEnabled) moneyLifePanelOffset = 0;
}

void Gui_SelectLevel::OnDestroy() {
    if (instance.get() == this) instance.reset();
    Gui_WindowBase2::OnDestroy();
}

void Gui_SelectLevel::Start() {
    if (!specialLevels) specialLevels = gameObject()->GetComponent<SpecialLevels>();

    mapController = World::FindObjectOfType<MapController>();
    points.clear();
    addPoints.clear();
    const bool noRocketLevels = ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::DISABLE_ROCKET_LEVELS) != 0;
    for (LevelPoint* p : World::FindObjectsOfType<LevelPoint>()) {
        if (!p->IsAdditionalLevel()) {
            points.emplace_back(p);
        } else if (noRocketLevels && IsRocketLevel(*p)) {
            p->gameObject()->SetActive(false);
        } else {
            addPoints.emplace_back(p);
        }
    }
    std::stable_sort(points.begin(), points.end(), [](const Ref<LevelPoint>& a, const Ref<LevelPoint>& b) {
        return a->levelNumber < b->levelNumber;
    });
    InitPoints();
    PrepareForShowMethods();

    if (JoyMapSelectLevel* joy = joyMap.get()) {
        std::vector<LevelPoint*> all;
        for (const Ref<LevelPoint>& p : points)
            all.push_back(p.get());
        joy->Init(this, all);
    }
    titleLabel.InitUpdate();
    btnBack.InitUpdate();
    for (GuiNumCircleInstance* badge : {&upgradesCounter, &achievesCounter, &shopCounter, &giftCounter})
        badge->Init();
    salesLabel.InitUpdate();
    salesTimeLabel.InitUpdate();
    achieveBtn.InitUpdate();
    recordsBtn.InitUpdate();
    Gui_WindowBase2::Start();
    if (MapController* camera = mapController.get()) camera->Init();
    FocusToLastPlayedLevel();
}

// --- Queries

int Gui_SelectLevel::GetMapCurrentLevel() const {
    const Profile* p = Profile::current.get();
    if (!p) return 0;
    return isSpecialLevels() ? p->christmasLevels.cur_level : p->cur_level;
}

int Gui_SelectLevel::GetLastMapPlayedLevel() const {
    const Profile* p = Profile::current.get();
    if (!p) return 0;
    return isSpecialLevels() ? p->christmasLevels.GetLastPlayedLevel() : p->GetLastPlayedLevel();
}

LevelPoint* Gui_SelectLevel::GetLevelPoint(int levelNum, bool allowNullResult) const {
    const bool additional = SpecialLevels::IsAdditional(levelNum);
    if (additional) Log::Info("addLevelPoint");
    const std::vector<Ref<LevelPoint>>& list = additional ? addPoints : points;
    for (const Ref<LevelPoint>& p : list)
        if (p && p->levelNumber == levelNum) return p.get();
    if (allowNullResult || list.empty()) return nullptr;
    return list.back().get();
}

LevelPoint* Gui_SelectLevel::FindAddLevelPoint(int levelNum) const {
    for (const Ref<LevelPoint>& p : addPoints)
        if (p && p->additionalParent && p->additionalParent->levelNumber == levelNum) return p.get();
    return nullptr;
}

bool Gui_SelectLevel::IsLastLevelOnMap(int level) const {
    return !points.empty() && points.back() && points.back()->levelNumber == level;
}

LEVEL_TYPE Gui_SelectLevel::GetLevelType(int level) const {
    const LevelPoint* p = GetLevelPoint(level, true);
    return p ? p->levelType : LEVEL_TYPE::NOTINIT;
}

bool Gui_SelectLevel::IsRocketLevel(const LevelPoint& point) {
    return ShopDB::GetRocketFromLevel(point.levelNumber) != nullptr;
}

bool Gui_SelectLevel::IsCurrent(const LevelPoint& point) const {
    if (point.IsAdditionalLevel()) return false;
    Profile* p = Profile::current.get();
    return p && point.levelNumber == p->GetCurrentLevelForLevel(point.levelNumber);
}

int Gui_SelectLevel::ConvertToMapLocalIndex(int levelNumber) {
    return SpecialLevels::ConvertToLocalLevelNumber(levelNumber);
}

bool Gui_SelectLevel::IsNotBusy() const {
    return !busyFlag && !waitDieGO.alive();
}

bool Gui_SelectLevel::CanStartLevel() const {
    if (!States::select_level.is_current()) return false;
    const MapController* camera = mapController.get();
    return !camera || (IsNotBusy() && !camera->IsBusy());
}

bool Gui_SelectLevel::isSpecialLevels() const {
    return gameObject()->GetComponent<SpecialLevels>() != nullptr;
}

bool Gui_SelectLevel::IsHaveLetters() const {
    if (Standalone()) return false;
    const Profile* p = Profile::current.get();
    return p && !p->letters.empty() && !PremiumManager::ShouldDisableSocialButtons();
}

// --- Camera

void Gui_SelectLevel::FocusToLevel(int levelNum) {
    Log::Info("FOCUS TO: " + std::to_string(levelNum) + " at: " + std::to_string(Time::frameCount));
    LevelPoint* point = GetLevelPoint(levelNum, true);
    if (!point) point = GetLevelPoint(levelNum, false);
    if (point && point->state == LevelPoint::State::DISABLED && !points.empty()) point = points.front().get();
    if (!point) return;
    lastFocusLevelNum = point->levelNumber;
    FocusToPos(&point->transform());
    if (JoyMapSelectLevel* joy = joyMap.get()) {
        const LevelPoint* parent = point->IsAdditionalLevel() ? point->additionalParent.get() : nullptr;
        joy->OnFocusToLevel(parent ? parent->levelNumber : point->levelNumber);
    }
}

void Gui_SelectLevel::FocusToPos(Transform* target) {
    if (target) MoveCameraFocusTo(target->position(), kFocusTime, Ease::InOutSine);
}

TweenPtr Gui_SelectLevel::MoveCameraFocusTo(Vec3 to, float time_or_speed, Ease easyType) {
    MapController* camera = mapController.get();
    if (!camera) return nullptr;
    Tweens::Kill(camera);
    to.z = 0;
    auto tween = Tweens::To<Vec3>(
        TweenTarget(camera), [camera] { return camera->focusPointer(); },
        [camera](const Vec3& v) { camera->focusPointer(v); }, to, std::abs(time_or_speed));
    tween->SetEase(easyType);
    if (time_or_speed < 0) tween->SetSpeedBased(true);
    return tween;
}

void Gui_SelectLevel::FocusToLastPlayedLevel() {
    int target = States::play_level.lastPlayedLevel;
    if (target == 0) target = GetMapCurrentLevel();
    if (PremiumManager::ShouldDisableSecondMap() && target >= kFirstSecondMapLevel &&
        target <= kLastNumberedLevel)
        target = kLastFirstMapLevel;
    FocusToLevel(target);
}

// --- Points

void Gui_SelectLevel::OnOverLevelPoint(LevelPoint* point) {
    const MapController* camera = mapController.get();
    if (!point || (camera && camera->IsBusy()) || !States::select_level.is_current()) return;
    if (LevelPointOverFx* fx = point->fx.get()) fx->Select(false);
}

void Gui_SelectLevel::OnOverLostLevelPoint(LevelPoint* point) {
    if (!point) return;
    if (LevelPointOverFx* fx = point->fx.get()) fx->Deselect(IsCurrent(*point));
}

void Gui_SelectLevel::OnSelectLevelPoint(LevelPoint* point) {
    if (!point || !States::select_level.is_current()) return;
    if (JoyMapSelectLevel* joy = joyMap.get()) joy->SwitchOffGuiMode();
    if (LevelPointOverFx* fx = point->fx.get()) fx->Select(IsCurrent(*point));
    curLevelPoint = point;
    if (JoyMapSelectLevel* joy = joyMap.get()) joy->OnSelectLevel(point);
}

void Gui_SelectLevel::ActivateLevlPoint(LevelPoint* point) {
    if (!point) return;
    if (LevelPointOverFx* fx = point->fx.get()) fx->Deselect(IsCurrent(*point));
    if (curLevelPoint.get() == point && CanStartLevel()) TryStartLevel(point);
    FreeCurLevelPoint(false);
}

bool Gui_SelectLevel::TryStartLevel(LevelPoint* point) {
    if (!point) return false;
    if (Input::GetKey(KeyCode::LeftControl)) {
        FocusToLevel(point->levelNumber);
        return false;
    }
    if (point->notLoaded) {
        States::select_level.ShowNotExistLevelInfo();
        return false;
    }
    const LevelPoint* parent = point->additionalParent.get();
    if (parent && !parent->IsCompleeted()) return false;
    if (!States::select_level.TryStartLevel(point->levelNumber)) return false;
    if (MapController* camera = mapController.get()) camera->Stop();
    return true;
}

void Gui_SelectLevel::FreeCurLevelPoint(bool activeAtEnd) {
    LevelPoint* point = curLevelPoint.get();
    curLevelPoint.reset();
    if (!point) return;
    if (LevelPointOverFx* fx = point->fx.get()) fx->Deselect(activeAtEnd && IsCurrent(*point));
}

void Gui_SelectLevel::InitPoints() {
    for (const Ref<LevelPoint>& p : points)
        if (p) p->InitStateFromLevelNum();
    for (const Ref<LevelPoint>& p : addPoints)
        if (p) p->InitStateFromLevelNum();
}

void Gui_SelectLevel::UpdateCurPointBlockStatus() {
    if (LevelPoint* p = GetLevelPoint(GetMapCurrentLevel(), true)) p->CheckAndUpdateBlockIcon();
}

// --- Progress animations

GameObject* Gui_SelectLevel::CreateEffect(const std::string& name, Vec3 at) {
    if (name.empty() || !Resources::HasTemplate(name)) return nullptr;
    at.z -= 1;
    return Resources::Instantiate(name, at);
}

Vec3 Gui_SelectLevel::CrystalIconWorldPos(float depth) const {
    const Rect r = AnchoredUpgradeRect();
    const Vec3 corner{r.x + r.width + offsetX, r.y + r.height, 0};
    return Flat(AspectKeeper::GameGUIToWorld(Camera::main(), corner), depth);
}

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
            gate->SetValues(stars, keys, toPass, false);
        }
    }
}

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
        const int level = map.lastCompletedLevel;
        map.lastCompletedLevel = -1;
        StartRoutine(ShowCompleteLevel(level));
        OnCompleteLevel(level);
    } else if (map.showKeyLetter) {
        map.showKeyLetter = false;
        map.ShowKeyLetter();
        UpdateCurPointBlockStatus();
    } else if (map.showUnblockLevel) {
        map.showUnblockLevel = false;
        StartRoutine(ShowUnblockLevel(GetMapCurrentLevel()));
    } else if (shopTooltip && !Standalone() && !PremiumManager::ShouldDisableShop()) {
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
        if (const BallInfo* blue = prefs ? prefs->GetBall(static_cast<BALL_TYPE>(0)) : nullptr;
            blue && !blue->spellSound.empty())
            SoundManager::Play(blue->spellSound);
        n->SetState(LevelPoint::State::CURRENT);
        n->ShowIcon(true);
    }

    if (LevelPoint* add = FindAddLevelPoint(completedLevel)) {
        add->SetState(LevelPoint::State::CURRENT);
        add->ShowIcon(true);
    }
    co_await WaitForSeconds{sp.puaseAfterShowFX};
    if (!additional && next) FocusToLevel(completedLevel + 1);
    busyFlag = false;
}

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
        busyFlag = unblocking_;
        co_return;
    }
    Ref<Sprite> badge(level->starSprite.get());
    if (Sprite* b = badge.get(); b && b->gameObject()->activeInHierarchy()) {
        TweenPtr grow = Tweens::ScaleTo(b->transform(), Vec3{kBadgeScale, kBadgeScale, 1},
                                        needFastShow ? kFastTime : sp.showTime);
        grow->SetEase(sp.flyEase);
        auto growing = [grow] { return Running(grow); };
        co_await WaitWhile(growing);
    }
    if (LevelPoint* p = level.get()) {
        p->SetStars(newStars);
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
            crystallsFlyToIcon = true;
            StartRoutine(FlyCrystallToIcon(at - Vec3{0, 0, 1}, needFastShow));
        }
        if (b) Tweens::ScaleTo(b->transform(), Vec3{1, 1, 1}, sp.puaseAfterShowFX)->SetEase(Ease::InBounce);
    }
    co_await WaitForSeconds{sp.puaseAfterShowFX};
    auto flying = [this] { return crystallsFlyToIcon; };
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
    Tweens::Kill(&curCrystallIconScale, true);
    const float rest = curCrystallIconScale;
    curCrystallIconScale = fromCrystallIconScale;
    Tweens::FloatTo(
        TweenTarget(&curCrystallIconScale, this), [this] { return curCrystallIconScale; },
        [this](float v) { curCrystallIconScale = v; }, rest, crystallIconScaleTime)
        ->SetEase(Ease::OutBounce);
    std::vector<Ref<ParticleSystem>> fading = ReleaseEmitters(effect.get());
    PlaySound(&SoundDB::addCrystals);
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
    if (!level || !level->blockIcon) co_return;
    busyFlag = true;
    int stars = 0, toPass = 0, keys = 0;
    if (const GameManager* gm = GameManager::instance.get())
        gm->GetLevelPassData(cur_level, stars, toPass, keys);
    level->blockIcon->SetValues(stars, keys, toPass, false);
    const ShowParams& sp = showUnblockParams;
    co_await WaitLoadingProgressShow();
    if (sp.startPause > 0) co_await WaitForSeconds{sp.startPause};
    if (ShopDB::UNBLOCK_AWARD() && stars < toPass) co_await GiveUblockStarsAndCrystals(toPass - stars);
    if (level) {
        TweenPtr glide = MoveCameraFocusTo(level->transform().position(), -sp.flySpeed, sp.flyEase);
        auto gliding = [glide] { return Running(glide); };
        co_await WaitWhile(gliding);
    }
    if (LevelBlockIcon* gate = level ? level->blockIcon.get() : nullptr) {
        gate->SetValues(stars, keys, toPass, true);
        const Sprite* mark = gate->okSprite.get();
        CreateEffect(sp.PS1, mark ? mark->transform().position() : gate->transform().position());
        PlaySound(&SoundDB::unblockLevel);
    }
    if (sp.puaseAfterShowFX > 0) co_await WaitForSeconds{sp.puaseAfterShowFX};
    FocusToLevel(cur_level);
    busyFlag = false;
}

Routine Gui_SelectLevel::GiveUblockStarsAndCrystals(int starsToAdd) {
    const int current = GetMapCurrentLevel();
    std::vector<int> giving(static_cast<size_t>(std::max(current, 0)), 0);
    DistributeStars(current, giving, starsToAdd, 2);
    DistributeStars(current, giving, starsToAdd, 3);
    // The star shows keep the screen busy between them: the gate's sequence frees it.
    unblocking_ = true;
    for (int i = 1; i < current; ++i) {
        GameManager* gm = GameManager::instance.get();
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

void Gui_SelectLevel::DistributeStars(int curLevel, std::vector<int>& starsGiving, int& starsToAdd,
                                      int maxStars) {
    if (curLevel < 2 || starsToAdd <= 0) return;
    if (starsGiving.size() < static_cast<size_t>(curLevel))
        starsGiving.resize(static_cast<size_t>(curLevel), 0);
    const GameManager* gm = GameManager::instance.get();
    for (int n = 1; n < curLevel && starsToAdd > 0; ++n) {
        const LevelDesc* desc = gm ? gm->GetLevelDesc(n) : nullptr;
        if (desc && desc->levelType != LEVEL_TYPE::DUEL) continue;
        int& given = starsGiving[static_cast<size_t>(n)];
        const int room = maxStars - given - (gm ? gm->GetStarsForCompletedLevel(n) : 0);
        if (room <= 0) continue;
        const int gift = std::min(room, starsToAdd);
        given += gift;
        starsToAdd -= gift;
    }
}

void Gui_SelectLevel::OnCompleteSpecial(int level) {
    if (level != kSpecialGiftLevel || Standalone() || PremiumManager::IsPremiumVersion()) return;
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

// --- The state and the overlay

void Gui_SelectLevel::CheckState() {
    State_SelectLevel& map = States::select_level;
    if (map.updatePoints) {
        map.updatePoints = false;
        InitPoints();
    }
    if (map.showLetters) {
        map.showLetters = false;
        map.ShowLetters(false);
        return;
    }
    if (map.showFriendsTimer > 0) {
        map.showFriendsTimer -= Time::unscaledDeltaTime;
        if (map.showFriendsTimer <= 0) {
            map.showFriendsTimer = 0;
            ShowFriends();
            return;
        }
    }
    if (map.loadUsers) {
        map.loadUsers = false;
        CreateAvatars();
        if (map.showFriendsByLetter) {
            map.showFriendsByLetter = false;
            map.showFriends = true;
        } else {
            map.showFriendsByUser = true;
        }
        return;
    }
    if (map.showProductDialog) {
        map.showProductDialog = false;
        if (Internet::inetExist) map.ShowProductDialog();
    }
    if (map.showShopByProduct) {
        map.showShopByProduct = false;
        if (GameManager* gm = GameManager::instance.get(); gm && Internet::inetExist)
            gm->ShowGetMoneyWindow();
    }
}

void Gui_SelectLevel::ShowFriends() {
    State_SelectLevel& map = States::select_level;
    if (!map.users) return;
    const std::vector<std::shared_ptr<EnemyInfo>>& users = *map.users;
    const size_t n = std::min(users.size(), static_cast<size_t>(Gui_Friends::COUNT_GAMER_ON_PAGE));
    const bool someoneWaits =
        std::any_of(users.begin(), users.begin() + static_cast<std::ptrdiff_t>(n),
                    [](const std::shared_ptr<EnemyInfo>& u) { return u && !u->sendedLive; });
    if (someoneWaits) map.ShowFriends();
}

void Gui_SelectLevel::CreateAvatars() {
    State_SelectLevel& map = States::select_level;
    if (!map.users) return;
    const std::vector<std::shared_ptr<EnemyInfo>>& users = *map.users;
    // The avatars placed before go first, with their pictures.
    for (const std::shared_ptr<EnemyInfo>& user : users) {
        LevelPoint* point = user ? GetLevelPoint(user->level, true) : nullptr;
        GameObject* holder = point ? point->avatar.get() : nullptr;
        if (!holder || point->countAvatars == 0) continue;
        for (Sprite* old : holder->GetComponentsInChildren<Sprite>(true)) {
            old->SetSprite(nullptr, 0);
            GameObject* go = old->gameObject();
            if (go == holder) continue;
            go->transform().SetParent(nullptr, true);
            World::Destroy(go);
        }
        point->countAvatars = 0;
    }
    if (avatarPrefab.empty() || !Resources::HasTemplate(avatarPrefab)) return;
    if (!map.avatars) map.avatars.emplace();
    std::vector<TexturePtr>& pictures = *map.avatars;
    if (pictures.size() < users.size()) pictures.resize(users.size());
    const Profile* profile = Profile::current.get();
    const TexturePtr& fallback = RequestObject::avatarDefault;
    for (size_t i = 0; i < users.size(); ++i) {
        const EnemyInfo* user = users[i].get();
        LevelPoint* point = user ? GetLevelPoint(user->level, true) : nullptr;
        GameObject* holder = point ? point->avatar.get() : nullptr;
        if (!holder) continue;
        GameObject* avatar = Resources::Instantiate(avatarPrefab, &holder->transform());
        if (!avatar) continue;
        avatar->transform().SetLocalPosition(avatarShift * static_cast<float>(point->countAvatars));
        avatar->transform().SetLocalScale(Vec3{1, 1, 1});
        ++point->countAvatars;
        Sprite* sprite = avatar->GetComponentInChildren<Sprite>(true);
        TexturePtr& stored = pictures[i];
        const bool missing = !stored || (fallback && stored->name == fallback->name);
        if (Internet::inetExist && missing) {
            const bool fb = profile && profile->socialType == SOCIAL_TYPE::FB;
            const std::string& source = fb ? user->socialId : user->vkPhotoUrl;
            if (!source.empty()) RequestObject::LoadAvatar(source, sprite, static_cast<int>(i), pictures);
        }
        if (sprite) ShowPicture(*sprite, stored ? stored : fallback);
    }
}

void Gui_SelectLevel::OnStateResume() {
    FreeCurLevelPoint(false);
}

void Gui_SelectLevel::Return() {
    States::select_level.ReturnToMainMenu();
}

void Gui_SelectLevel::OnEscapeInSteam() {
    JoyMapSelectLevel* joy = joyMap.get();
    if (joy && joy->SwitchOffGuiMode()) return;
    States::descOptions.Activate(OPTIONS_MODE::SELECTLEVEL);
}

void Gui_SelectLevel::OnOptionsPressEsc(bool needClose) {
    if (JoyMapSelectLevel* joy = joyMap.get()) joy->OnSwitchGuiJoyMap(needClose);
}

void Gui_SelectLevel::SetUpgradeButtonPos() {
    JoyMapSelectLevel* joy = joyMap.get();
    JoyMap* buttons = joy ? joy->jmapGui.get() : nullptr;
    if (!buttons) return;
    const Vec2 c = AnchoredUpgradeRect().center();
    buttons->SetGuiPosition("Upgrade", Vec2{c.x + kUpgradeControlShift, c.y});
}

void Gui_SelectLevel::UpdateButtonNumbers(int freshAch, int howToBuy) {
    freshAchievements = freshAch;
    upgradesToBuy = howToBuy;
    achievesCounter.Set(freshAch);
    upgradesCounter.Set(howToBuy);
    if (const Profile* p = Profile::current.get()) giftCounter.Set(static_cast<int>(p->letters.size()));
    shopCounter.Set(ShopDB::IsNewBundles() ? -1 : 0);
}

void Gui_SelectLevel::ShowBundlesShop() {
    Log::Info("Tut?");
    PlaySound(&SoundDB::buttonClick);
    AnalyticManager::Analytics("Bundles_Menu", "");
    States::buy_bundles.Show(false);
    if (shopTooltip) {
        RemoveShopTooltip();
        if (GameManager* gm = GameManager::instance.get()) gm->SetTutorialShowed(shopTutorialID);
    }
}

void Gui_SelectLevel::RemoveShopTooltip() {
    if (TutorialTooltip* tip = shopTooltip.get()) World::Destroy(tip->gameObject());
    shopTooltip.reset();
}

void Gui_SelectLevel::CheckShowShopTooltip() {
    TutorialTooltip* tip = shopTooltip.get();
    if (!tip || tip->gameObject()->activeSelf()) return;
    const GameManager* gm = GameManager::instance.get();
    const Profile* p = Profile::current.get();
    const bool reached = p && p->cur_level >= shopTutorialShowLevel;
    const bool saleRuns = PriceProcessor::GetSaleMinutes() > FileTicks::zero();
    const bool firstTime = shopEnabled && reached && !(gm && gm->IsTutorialShowed(shopTutorialID));
    if (!firstTime && !(reached && saleRuns) && !ShopDB::IsNewBundles()) {
        RemoveShopTooltip();
        return;
    }
    if (saleRuns) {
        tip->label.locID = "SALE_WELCOME";
        tip->label.InitUpdate();
    }
    tip->gameObject()->SetActive(true);
}

void Gui_SelectLevel::SalesTimeUpdate() {
    const FileTicks left = PriceProcessor::GetSaleMinutes();
    if (left > FileTicks::zero()) {
        salesTimeLabel.text = SaleTimeText(left);
        return;
    }
    shopSalesEnabled = false;
    RemoveShopTooltip();
}

std::string Gui_SelectLevel::SaleTimeText(FileTicks left) {
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    if (seconds <= 0) return GetStr(0) + ":" + GetStr(0) + ":" + GetStr(0);
    const int hours = static_cast<int>(seconds / 3600 % 24);
    const int minutes = static_cast<int>(seconds / 60 % 60);
    return GetStr(hours) + ":" + GetStr(minutes) + ":" + GetStr(static_cast<int>(seconds % 60));
}

std::string Gui_SelectLevel::GetStr(int num) {
    return (num <= 9 ? "0" : "") + std::to_string(num);
}

const Rect& Gui_SelectLevel::UpgradeRect() const {
    return (Standalone() || PremiumManager::IsPremiumVersion()) ? upgradeSteamBtnRect : upgradeBtnRect;
}

Rect Gui_SelectLevel::AnchoredUpgradeRect() const {
    return Anchored(ANCHOR::LEFT_TOP, UpgradeRect());
}

bool Gui_SelectLevel::IsOverlayDimmed() const {
    return !States::select_level.is_current() || Time::frameCount < hideFrame;
}

bool Gui_SelectLevel::ControlPressed(const char* control) const {
    JoyMapSelectLevel* joy = joyMap.get();
    JoyMap* buttons = joy ? joy->jmapGui.get() : nullptr;
    return buttons && buttons->IsControlPressed(control);
}

// Without internet: the network message and a new reachability test.
static void NetProblems() {
    States::message.Show("NET_PROBLEMS", "NET_INET_NOT_EXIST");
    Internet::TestConnection();
}

void Gui_SelectLevel::GUIAchievements(Rect rect) {
    const GameManager* gm = GameManager::instance.get();
    if (disableAchievements || Standalone() || (gm && gm->appleTV())) return;
    const bool wasEnabled = GUI::enabled;
    achieveBtn.buttonRect = Anchored(ANCHOR::LEFT_BOTTOM, rect);
    achieveBtn.Draw(0, 0);
    if (achieveBtn.lastPressed) {
        if (!Internet::inetExist) {
            NetProblems();
        } else if (const Profile* p = Profile::current.get(); p && p->noGpgs) {
            OrvanSocial::showAchievements = true;
            OrvanSocial::Login();
        } else {
            OrvanSocial::ShowAchievementUI();
        }
    }
    achievesCounter.Draw(achieveBtn.buttonRect.x, achieveBtn.buttonRect.y);
    GUI::enabled = wasEnabled;
}

void Gui_SelectLevel::GUIRecords(Rect rect) {
    recordsBtn.buttonRect = Anchored(ANCHOR::LEFT_BOTTOM, rect);
    recordsBtn.Draw(0, 0);
    bool pressed = recordsBtn.lastPressed;
    if (!pressed && GUI::enabled && ControlPressed("Records")) {
        PlaySound(&SoundDB::buttonClick);
        pressed = true;
    }
    if (!pressed || !GUI::enabled) return;
    if (!Internet::inetExist) {
        NetProblems();
    } else if (const Profile* p = Profile::current.get(); p && p->noGpgs) {
        OrvanSocial::getScores = true;
        OrvanSocial::Login();
    } else {
        OrvanSocial::GetScores();
    }
}

void Gui_SelectLevel::DrawShopButton() {
    const Rect r = Anchored(ANCHOR::LEFT_TOP, shopBtnRect);
    const bool clicked = StyledButton(r, GUIContent(), "ButtonVertical");
    if (GUI::enabled && (clicked || ControlPressed("Shop"))) ShowBundlesShop();
    shopBtnIcon.Draw(r.x, r.y);
    if (shopSalesEnabled) {
        salesLabel.Draw(r.x, r.y);
        salesTimeLabel.Draw(r.x, r.y);
    } else {
        shopCounter.Draw(r.x, r.y);
    }
}

void Gui_SelectLevel::DrawLettersButton() {
    const Rect r = Anchored(ANCHOR::RIGHT_BOTTOM, mailBtnRect);
    const bool clicked = StyledButton(r, GUIContent(mailBtnIcon), "ButtonRight");
    if (GUI::enabled && (clicked || ControlPressed("Letters"))) {
        PlaySound(&SoundDB::buttonClick);
        States::select_level.ShowLetters(true);
        FreeCurLevelPoint(false);
    }
    giftCounter.Draw(r.x, r.y);
}

void Gui_SelectLevel::DrawFriendsButton() {
    const Rect r = Anchored(ANCHOR::RIGHT_BOTTOM, friendsBtnRect);
    const bool clicked = StyledButton(r, GUIContent(friendsBtnIcon), "ButtonRight");
    if (!GUI::enabled || !(clicked || ControlPressed("Friends"))) return;
    PlaySound(&SoundDB::buttonClick);
    if (!Internet::inetExist) {
        NetProblems();
        return;
    }
    ShowFriends();
    AnalyticManager::Analytics("Social_Send_Gift_Button",
                               "Level=" + Utils::GetLevelStr(GetMapCurrentLevel()));
}

void Gui_SelectLevel::DrawUpgradeButton() {
    const Rect r = AnchoredUpgradeRect();
    const bool clicked = StyledButton(r, upgradeBtnContent, "ButtonVertical");
    if (GUI::enabled && (clicked || ControlPressed("Upgrade"))) {
        PlaySound(&SoundDB::buttonClick);
        States::select_level.OpenUpgradesWindow();
        RemoveShopTooltip();
    }
    GUISkin* skin = GUI::skin.get();
    if (JoyManager::IsJoyConnected()) {
        if (const GUIStyle* tip = skin ? skin->FindStyle("UpgradeJoyBtip") : nullptr)
            GUI::Label(r, GUIContent("X"), *tip);
        else
            GUI::Label(r, GUIContent("X"));
    }
    ulmaIcon.Draw(r.x, r.y);
    if (vazelinIcon) {
        const float k = curCrystallIconScale;
        const Rect icon = vazelinIconRect;
        const float w = icon.width * k, h = icon.height * k;
        const Rect scaled(r.x + icon.x + (icon.width - w) / 2, r.y + icon.y + (icon.height - h) / 2, w, h);
        const bool wasEnabled = GUI::enabled;
        const Color wasColor = GUI::color;
        if (k != 1) {
            GUI::enabled = true;
            GUI::color = Color::White();
        }
        GUI::DrawTexture(scaled, vazelinIcon);
        GUI::enabled = wasEnabled;
        GUI::color = wasColor;
    }
    const Profile* p = Profile::current.get();
    const Rect count(r.x + vazelinRect.x, r.y + vazelinRect.y, vazelinRect.width, vazelinRect.height);
    const std::string text = std::to_string(p ? p->crystals : 0);
    if (const GUIStyle* countStyle = skin ? skin->FindStyle(vazelinStyle) : nullptr)
        GUI::Label(count, GUIContent(text), *countStyle);
    else
        GUI::Label(count, GUIContent(text));
    upgradesCounter.Draw(r.x, r.y);
}

void Gui_SelectLevel::DrawOverlay() {
    if (const GameManager* gm = GameManager::instance.get(); gm && gm->skin()) GUI::skin = gm->skin();
    GUI::matrix = AspectKeeper::guiMatrix;
    GUI::depth = guiDepth;
    const bool dimmed = IsOverlayDimmed();
    GUI::enabled = !dimmed;
    GUI::color = dimmed ? hideColor : Color::White();
    const bool social = !PremiumManager::ShouldDisableSocialButtons();
    if (social) {
        GUIAchievements(achieveBtnRect);
        GUIRecords(recordsBtnRect);
    }
    if (shopEnabled) DrawShopButton();
    if (IsHaveLetters()) DrawLettersButton();
    if (!Standalone() && social) DrawFriendsButton();
    if (!isSpecialLevels()) DrawUpgradeButton();
}

void Gui_SelectLevel::OnGUI() {
    Gui_WindowBase2::OnGUI();
    DrawOverlay();
}

void Gui_SelectLevel::OnApplicationPause(bool paused) {
    RequestObject::CheckOnPause(paused);
}

// The map stays drawn under other screens but answers only while its state is current.
void Gui_SelectLevel::Update() {
    State_SelectLevel& state = States::select_level;
    if (!state.is_current()) return;
    Gui_WindowBase2::Update();
    if (InputManager::IsUserCancel()) {
        if (const GameManager* gm = GameManager::instance.get(); gm && gm->steam())
            OnEscapeInSteam();
        else
            OnEscape();
        return;
    }
    if (shopSalesEnabled) SalesTimeUpdate();
    if (!state.IsStateReady()) return;
    CheckState();
    if (const bool letters = IsHaveLetters(); letters != oldHaveLetters) {
        oldHaveLetters = letters;
        if (JoyMapSelectLevel* joy = joyMap.get()) joy->SetSkipLetterPoint(!letters);
    }
    MapController* camera = mapController.get();
    if (!busyFlag && camera) camera->UpdateController();
    if (curLevelPoint && camera && camera->IsBusy()) FreeCurLevelPoint(true);
    if (InputManager::IsJoyX3ButtonDown() || Input::GetKeyDown(KeyCode::F2)) {
        state.OpenUpgradesWindow();
        RemoveShopTooltip();
        return;
    }
    if (shopEnabled && (InputManager::IsJoyY4ButtonDown() || Input::GetKeyDown(KeyCode::Menu)))
        ShowBundlesShop();
}

void Gui_SelectLevel::OnEscape() {
    if (States::select_level.is_current()) Return();
}

void Gui_SelectLevel::OnClientRect() {
    titleLabel.Draw();
    const bool wasEnabled = GUI::enabled;
    const Color wasColor = GUI::color;
    const bool dimmed = IsOverlayDimmed();
    GUI::enabled = wasEnabled && !dimmed;
    if (dimmed) GUI::color = hideColor;
    btnBack.Draw();
    GUI::enabled = wasEnabled;
    GUI::color = wasColor;
    if (btnBack.lastPressed) OnEscape();
}

} // namespace bd
