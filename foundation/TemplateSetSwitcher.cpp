/*
 * Picks a template set from the build and the screen mode and applies it to the level scene, after
 * the launchers have been replaced. Activation is static and finds the scene's switcher itself;
 * the choice of set compares the current mode with the one the scene was made for. Launcher
 * changes are followed by a new collection in the launcher manager, since its earlier one may
 * refer to removed launchers. The network duel start goes further and also sets up balls, turn,
 * chat and AI.
 */
#include "foundation/TemplateSetSwitcher.h"

#include "duel/DuelComponent.h"
#include "duel/StepProgress.h"
#include "duel/ai/DuelEnemyRocketSlide.h"
#include "duel/gui/ChatControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "level/BaseLevelServices.h"
#include "level/Rocket.h"
#include "level/RocketLinks.h"
#include "level/RocketManager.h"
#include "map/menus/Gui_OptionsCallButton.h"

namespace bd {

namespace {

std::string ModeName(SCREEN_ASPECT_MODE mode) {
    switch (mode) {
    case SCREEN_ASPECT_MODE::NOT_INIT:
        return "NOT_INIT";
    case SCREEN_ASPECT_MODE::HD_WIDE:
        return "HD_WIDE";
    case SCREEN_ASPECT_MODE::HD_QUAD:
        return "HD_QUAD";
    case SCREEN_ASPECT_MODE::MOBILE_WIDE:
        return "MOBILE_WIDE";
    case SCREEN_ASPECT_MODE::MOBILE_QUAD:
        return "MOBILE_QUAD";
    }
    // Reached only by a value outside the named modes.
    return std::to_string(static_cast<int>(mode));
}

RocketManager* Manager() {
    return World::FindObjectOfType<RocketManager>(true);
}

void Recollect() {
    if (RocketManager* manager = Manager()) manager->CollectRockets();
}

} // namespace

SCREEN_ASPECT_MODE TemplateSetSwitcher::CalcVideoMode() {
    const GameManager* gm = GameManager::instance.get();
    const VideoModeSupport* video = gm ? gm->videoMode.get() : nullptr;
    // A missing game manager or video mode object also reads as NOT_INIT.
    return video ? video->screenAspectMode : SCREEN_ASPECT_MODE::NOT_INIT;
}

bool TemplateSetSwitcher::IsMobile() {
    const SCREEN_ASPECT_MODE mode = CalcVideoMode();
    // NOT_INIT counts as desktop, so launchers get their non-mobile variant until the mode is
    // known.
    return mode == SCREEN_ASPECT_MODE::MOBILE_WIDE || mode == SCREEN_ASPECT_MODE::MOBILE_QUAD;
}

void TemplateSetSwitcher::UseGameSets() {
    // This is the mode that needs no switch: an ordinary build on an HD_WIDE screen then chooses
    // no set.
    curSceneMode = SCREEN_ASPECT_MODE::HD_WIDE;
    hdWide = kHdWideSet;
    hdQuad = kHdQuadSet;
    mobileWide = kMobileWideSet;
    mobileQuad = kMobileQuadSet;
    steam = kSteamSet;
    appleTV = kAppleTVSet;
}

void TemplateSetSwitcher::Activate(LEVEL_TYPE levelType) {
    if (levelType == LEVEL_TYPE::NOTINIT) return;
    // Plane levels keep their launchers. The replacement comes before the switcher search, so it
    // takes effect even in a scene without a switcher.
    if (levelType != LEVEL_TYPE::PLANE) ReplaceRockets(levelType);
    TemplateSetSwitcher* switcher = World::FindObjectOfType<TemplateSetSwitcher>(true);
    if (!switcher) {
        Log::Error("Not found TemplateSetSwitcher in scene");
        return;
    }
    switcher->ActivateTemplates(levelType);
}

std::string TemplateSetSwitcher::ChooseSet() const {
    // The build checks precede the mode comparison, so these builds use their set even when the
    // scene already fits the screen.
    if (BaseLevelServices::IsSteamBuild()) return steam;
    if (BaseLevelServices::IsAppleTVBuild()) return appleTV;
    const SCREEN_ASPECT_MODE mode = CalcVideoMode();
    // For a scene made for HD_WIDE, HD_WIDE gives no set and MOBILE_QUAD gives `mobileQuad`.
    if (mode == curSceneMode) return {};
    switch (mode) {
    case SCREEN_ASPECT_MODE::HD_WIDE:
        return hdWide;
    case SCREEN_ASPECT_MODE::HD_QUAD:
        return hdQuad;
    case SCREEN_ASPECT_MODE::MOBILE_WIDE:
        return mobileWide;
    case SCREEN_ASPECT_MODE::MOBILE_QUAD:
        return mobileQuad;
    default:
        return {};
    }
}

const TemplateSet* TemplateSetSwitcher::ActivateTemplates(LEVEL_TYPE levelType) {
    const std::string_view kind = EnumTableOf(LEVEL_TYPE{}).Name(levelType);
    Log::Info("TemplateSetSwitcher: level type " +
              (kind.empty() ? std::to_string(static_cast<int>(levelType)) : std::string(kind)) +
              ", scene mode " + ModeName(curSceneMode));
    if (curSceneMode == SCREEN_ASPECT_MODE::NOT_INIT) return nullptr;
    const std::string name = ChooseSet();
    const TemplateSet* set = name.empty() ? nullptr : Resources::LoadAsset<TemplateSet>(name);
    Log::Info("TemplateSetSwitcher: set " + (set ? name : std::string("none")));
    // From here on the scene is changed, so a set that is unnamed or not loaded must leave before
    // this point.
    if (!set) return nullptr;
    if (levelType == LEVEL_TYPE::DUEL) {
        if (Gui_OptionsCallButton* button = Gui_OptionsCallButton::instance.get())
            World::Destroy(button->gameObject());
        // Clears the shared pointer, so that later code does not reach the button being destroyed.
        Gui_OptionsCallButton::instance.reset();
    }
    // Done for every level kind, and before the set's clearing step, which on a duel resets this
    // pointer without destroying the object.
    if (StepProgress* progress = StepProgress::instance.get()) {
        World::Destroy(progress->gameObject());
        StepProgress::instance.reset();
        Log::Info("REalDEstroy?");
    }
    // Clearing must come first: it yields the old panel's avatars, and the new panel takes them.
    const std::optional<TransferData> data = set->ClearSceneTemplates(levelType);
    set->SetSceneTemplates(levelType, data);
    return set;
}

void TemplateSetSwitcher::ReplaceRockets(LEVEL_TYPE levelType) {
    const bool mobile = IsMobile();
    if (levelType == LEVEL_TYPE::DUEL) TemplateSet::ReplaceEnemyRocket(mobile);
    TemplateSet::ReplacePlayerRocket(mobile);
    // One collection after both replacements, whether or not a launcher changed.
    Recollect();
}

void TemplateSetSwitcher::ReplaceDuelPlayerRocket() {
    // False also covers a missing launcher or template; the manager and the duel are then left as
    // they are.
    if (!TemplateSet::ReplacePlayerRocket(IsMobile())) return;
    Recollect();
    if (DuelComponent* duel = DuelComponent::instance.get()) duel->OnPlayerRocketChanged();
}

void TemplateSetSwitcher::ReplaceDuelRockets(const std::string& playerRocket,
                                             const std::string& enemyRocket) {
    const bool mobile = IsMobile();
    TemplateSet::ReplacePlayerRocket(playerRocket, mobile);
    TemplateSet::ReplaceEnemyRocket(enemyRocket, mobile);
    RocketManager* manager = Manager();
    // Must follow both replacements and precede the `GetRocket` calls, which are to return the new
    // launchers.
    if (manager) manager->CollectRockets();
    DuelComponent* duel = DuelComponent::instance.get();
    if (duel) duel->OnPlayerRocketChangedMulti();
    Rocket* player = manager ? manager->GetRocket(true) : nullptr;
    Rocket* enemy = manager ? manager->GetRocket(false) : nullptr;
    // Leaving here means no balls, no turn and no AI start, though launchers may already have been
    // replaced.
    if (!player || !enemy) {
        Log::Error("ReplaceDuelRockets: the duel needs both launchers");
        return;
    }
    player->SetDisabled(false);
    enemy->SetDisabled(false);
    player->GenBall();
    player->GenBall();
    // The opponent's balls come from its AI, and only if the launcher has one.
    if (DuelEnemyRocketSlide* ai = RocketLinks::EnemyRocketOf(enemy)) ai->InitBalls();
    // Without a duel component the player has the first turn.
    Rocket* turn = !duel || duel->is_current_player ? player : enemy;
    Rocket::current = turn;
    turn->OnActiveteRocket();
    // The new player launcher does not know the chat yet: the chat takes both launchers again.
    if (ChatControl* chat = ChatControl::instance.get()) chat->Init();
    // Last, so that the AI starts with balls, current launcher and chat already set up.
    if (duel) duel->StartAi();
}

} // namespace bd
