/*
 * Carries a level from creation to close through engine hooks, state calls and routines. Awake
 * registers the level and its event handlers; OnLoaded finds the scene's panels and leads to the
 * intro routine, whose end starts play. Update sets the shared time step, then runs the level
 * kind's step and moves progress, statistics and combo. FinishLevel or MultiplayerLevelEnd stores
 * the result and starts the outro routine, which sets ready_to_close as its last act. Both
 * routines hold sequences_in_progress while they run, and pause and menu requests are dropped
 * during that time.
 */
#include "level/BaseLevel.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/InputManager.h"
#include "foundation/TemplateSetSwitcher.h"
#include "level/BaseLevelServices.h"
#include "level/LogicEvents.h"
#include "level/PlayStats.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "map/hud/GameButtonsArray.h"
#include "map/hud/MoneyPanel.h"
#include "map/hud/StarsProgress.h"
#include "map/menus/Gui_OptionsCallButton.h"
#include "map/world/SpecialLevels.h"
#include "net/Connector.h"
#include "net/Internet.h"
#include "profile/Profile.h"
#include "profile/achievements/AchievementManager.h"
#include "road/Ball.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"
#include "tutorial/IntroOutroSequences.h"

#include <algorithm>

namespace bd {

Ref<BaseLevel> BaseLevel::instance;

BaseLevel::BaseLevel() : play_stats(std::make_unique<PlayStats>()) {}

// Defined here because the header only forward-declares PlayStats, and the unique_ptr needs the
// complete type to delete it.
BaseLevel::~BaseLevel() = default;

// --- Engine hooks ----------------------------------------------------------------------------

void BaseLevel::Awake() {
    OnCreate();
}

void BaseLevel::Start() {
    OnFirstFrame();
}

void BaseLevel::Update() {
    // Set every frame, also before play and while other states are current; nothing else writes it
    // during the frame, so every reader of the frame sees the same step.
    GameManager::dt = paused_ ? 0.0f : std::min(Time::deltaTime, 0.1f);
    // A multiplayer game keeps stepping while another state, such as net_ingame_menu, is current.
    if (!States::play_level.is_current() && !GameManager::IsMutliPlayerGame()) return;

    // The level kind steps first, so a progress change it makes is already followed by the
    // smoothing below in the same frame.
    OnUpdate();

    // Progress, statistics and combo run on the engine's own (uncapped) frame time.
    const float frame = Time::deltaTime;
    // The shown value moves at a fixed rate and lands exactly on the target, which ends the
    // movement. With PROGRESS_SPEED 50 and a frame of 0.02 s the step is 0.01: from 0.295 toward
    // 0.3 the sum 0.305 is cut to 0.3.
    if (show_progress != cur_progress) {
        const float step = frame * GamePrefs::instance()->PROGRESS_SPEED / 100.0f;
        if (show_progress < cur_progress)
            show_progress = std::min(show_progress + step, cur_progress);
        else
            show_progress = std::max(show_progress - step, cur_progress);
    }
    if (play_stats) play_stats->UpdateStats(frame);
    collapse_combo.UpdateCombo(frame);

    if (BaseLevelServices::IsCheatSwitchOn() && InputManager::IsRemoteCheatWin()) ForceWin();
}

void BaseLevel::LateUpdate() {
    // Unlike Update, this has no multiplayer exception: launchers are not driven from here while
    // another state is current.
    if (!States::play_level.is_current()) return;
    if (RocketManager* manager = rocketManager.get()) manager->UpdateRockets();
}

void BaseLevel::OnDestroy() {
    // Cleared only if it still points here, so a level created before this one is destroyed keeps
    // its registration.
    if (instance.get() == this) instance.reset();
    // The handlers capture this object, so they are unsubscribed before it goes away, and before
    // the level kind releases its own part.
    collapseBeginSub_.Reset();
    ballCatchSub_.Reset();
    fireFromClickSub_.Reset();
    OnRelease();
    // Reset after OnRelease, so the level kind can still read the result and level number there.
    level_state = LevelState{};
    // The static pointer does not own the statistics, which die with this level, so it must not
    // outlive them.
    if (PlayStats::instance == play_stats.get()) PlayStats::instance = nullptr;
    if (AchievementManager* achievements = AchievementManager::instance())
        achievements->ResetSnapShotFreshAchievements();
    GameManager* gm = GameManager::instance.get();
    if (Material* black = gm ? gm->blackBallPowerMaterial.get() : nullptr) {
        // The glow tween repeats without end. It is stopped before the colour is reset, otherwise
        // its next step would write over the transparent colour.
        Tweens::Kill(black);
        black->SetColor(Color{1, 1, 1, 0});
    }
}

void BaseLevel::OnApplicationFocus(bool focused) {
    Input::ResetInputAxes();
    // TryMenu returns early outside a multiplayer game, so in single play losing the focus just
    // resets the input axes.
    if (!focused) {
        TryMenu();
        return;
    }
    if (Internet::inetExist && !GameManager::IsMutliPlayerGame()) Connector::instance()->Release();
}

// --- Creation and loading --------------------------------------------------------------------

void BaseLevel::OnCreate() {
    levelWasEnding = false;
    transform().SetPosition(Vec3::Zero());
    instance = this;

    if (!BaseLevelServices::HasDuel()) Ball::BALL_SCALE = 1;
    if (GetLevelType() != LEVEL_TYPE::DUEL) TemplateSetSwitcher::Activate(GetLevelType());

    PlayStats::instance = play_stats.get();

    AspectKeeper::AdjustCameraAspect();
    realProgressRect =
        AspectKeeper::CalcActualAnchorRect(levelProgressAnchor, Rect(0, 0, kHeaderWidth, kHeaderHeight));
    OnCalcPlayZone();
    // The strip widths are derived from the play zone, so this step must follow OnCalcPlayZone.
    OnCalcHideZones();

    collapse_combo.timeout = GamePrefs::instance()->COLLAPSE_COMBO_TIMEOUT;

    collapseBeginSub_ = LogicEvents::OnCollapseBallsBegin.Add(
        [this](const LogicEvents::BallList&, bool) { OnCollapseBegin(); });
    ballCatchSub_ =
        LogicEvents::OnBallCatch.Add([this](Ball* ball, Collider* collider) { OnBallCatch(ball, collider); });
    fireFromClickSub_ = LogicEvents::OnRequestFireFromClick.Add(
        [this](float x, float y, bool& mayFire) { OnRequestFireFromClick(x, y, mayFire); });

    Ball::fly_balls_counter = 0;
    Ball::ResetTrajectoryColors();

    rocketManager = World::FindObjectOfType<RocketManager>();

    if (!Profile::current) {
        Log::Error("ERROR! Profile is null!", this);
        Application::Quit();
    }
}

void BaseLevel::OnFirstFrame() {
    if (AchievementManager* achievements = AchievementManager::instance())
        achievements->DoSnapShotFreshAchievements();
    // The GUI stays hidden until OnLevelStartPlay, and the launchers hidden below come back at the
    // end of IntroSequences. The shutters jump to their widths without animation.
    SetGuiVisible(false);
    SetShtorki(true, true);
    RocketManager::HideAllRocets();
    if (BaseLevelServices::IsSteamBuild()) Gui_OptionsCallButton::HideButton();
}

void BaseLevel::OnLoaded() {
    // With a second level present, loading stops here and neither the intro nor play begins.
    if (World::FindObjectsOfType<BaseLevel>().size() > 1) {
        Log::Error("Multiple Levels at same time not allowed!", this);
        return;
    }

    moneyPanel = World::FindObjectOfType<MoneyPanel>();
    starsProgress = World::FindObjectOfType<StarsProgress>();
    // The choice depends on level_num, which must be set before this call. Where the bar is not
    // used the reference is dropped too, so GetStarsProgress returns null and UpdateProgress does
    // nothing.
    if (StarsProgress* bar = starsProgress.get()) {
        if (GameManager::IsMutliPlayerGame()) {
            World::Destroy(bar->gameObject());
            starsProgress.reset();
        } else if (SpecialLevels::IsAdditional(level_state.level_num)) {
            bar->DisableProgress();
            starsProgress.reset();
        } else {
            bar->Init();
        }
    }

    gameButtons = World::FindObjectOfType<GameButtonsArray>();
    if (GameButtonsArray* buttons = gameButtons.get()) {
        buttons->Init();
        // The buttons stay inactive through the intro; OnLevelStartPlay activates them.
        buttons->SetActive(false);
    }

    RocketManager::OnLevelInit();

    // The level kind's loading hook runs before the waiting step, so its setup is done when the
    // launchers are laid out and the intro starts.
    OnLevelLoaded();
    OnPostLevelLoaded();
}

void BaseLevel::OnPostLevelLoaded() {
    OnLevelLoadedWating();
}

void BaseLevel::OnLevelLoadedWating() {
    // A second call would start a second intro routine beside the first, so it is logged and
    // dropped.
    if (onLevelLoadedWatingGuard) {
        Log::Error("MultyCall OnLevelLoadedWating! BIG BUG!!!", this);
        return;
    }
    onLevelLoadedWatingGuard = true;
    if (RocketManager* manager = rocketManager.get()) manager->InitSlideRockets();
    level_loaded = true;
    // Looked up before the routine starts, because IntroSequences reads it, as the outro does
    // later.
    wait_sequences = GetComponent<IntroOutroSequences>();
    StartRoutine(StartIntroSequences());
}

Routine BaseLevel::StartIntroSequences() {
    sequences_in_progress = true;
    co_await NextFrame{};
    co_await IntroSequences();
    // Cleared before play starts, so handlers of the start event already find pause and menus
    // available.
    sequences_in_progress = false;
    HideCursor();
    OnLevelStartPlay();
}

Routine BaseLevel::IntroSequences() {
    IntroOutroSequences* sequences = wait_sequences.get();
    // The skip request is used up here, so it affects one intro and not that of the next level.
    if (States::play_level.need_skip_intro) {
        States::play_level.need_skip_intro = false;
        if (sequences) sequences->OnSkipIntro();
    }
    if (sequences && !sequences->introSequence.empty()) co_await sequences->PlayIntro();
    RocketManager::ShowAllRockets();
    if (!skipStartLevelSound) BaseLevelServices::PlaySound(&SoundDB::loaded);
}

void BaseLevel::OnLevelStartPlay() {
    // Running this twice would raise the start event and send START_LEVEL to the achievements
    // again.
    if (startLevelGuard) {
        Log::Error("MultyCall OnLevelStartPlay. BIG BUG! WoW!", this);
        return;
    }
    startLevelGuard = true;
    LogicEvents::OnLevelStartPlay.Raise();
    if (GameButtonsArray* buttons = gameButtons.get()) buttons->SetActive(true);
    PlayLevelMusic();
    SetGuiVisible(true);
    AchievementManager::Send(Achieve::EVENT::START_LEVEL);
}

// --- Pause, finish, outro --------------------------------------------------------------------

void BaseLevel::OnChangePause(bool pause) {
    // A request made during a sequence is dropped, not kept for later.
    if (sequences_in_progress) return;
    OnPaused(pause);
}

// The frame that pauses ends on its step; the next frames step by 0 until the resume.
void BaseLevel::OnPaused(bool pause_flag) {
    paused_ = pause_flag;
    if (pause_flag) {
        ShowCursor();
    } else {
        HideCursor();
        SetGuiVisible(true);
    }
    // A level that has ended keeps the player's launcher disabled.
    RocketManager* manager = rocketManager.get();
    if (Rocket* player = manager ? manager->GetRocket(true) : nullptr)
        player->SetDisabled(pause_flag || IsLevelEnded());
}

void BaseLevel::FinishLevel(LevelState::Result result) {
    // The first result stands: if a win and a loss are reported in the same frame, the earlier
    // call decides and one outro starts.
    if (result == LevelState::Result::NONE || IsLevelEnded()) return;
    if (GameButtonsArray* buttons = gameButtons.get()) buttons->Show(false);
    // Stored before the end sound and the outro, since both depend on the result.
    level_state.result = result;
    if (result == LevelState::Result::WIN && level_state.level_num == BaseLevelServices::AllLevelsCount())
        AchievementManager::Send(Achieve::EVENT::WIN_GAME);
    if (!BaseLevelServices::HasDuel()) PlayLevelEndSound();
    StartRoutine(StartOutroSequences());
}

void BaseLevel::MultiplayerLevelEnd() {
    // 0 is a win, 1 a loss, and any other value counts as both died.
    const int winType = States::net_create_game.winType;
    level_state.result = winType == 0   ? LevelState::Result::WIN
                         : winType == 1 ? LevelState::Result::LOOSE
                                        : LevelState::Result::BOTH_DIED;
    // An outro already under way (or a level already closed) shows the new verdict; a second outro
    // would run the windows twice.
    if (levelWasEnding || ready_to_close) return;
    if (!BaseLevelServices::HasDuel()) PlayLevelEndSound();
    StartRoutine(StartOutroSequences());
}

Routine BaseLevel::StartOutroSequences() {
    // Set ahead of the first wait, so a network verdict that arrives during the outro replaces the
    // result without starting a second one.
    levelWasEnding = true;
    OnLevelEndPlay();
    sequences_in_progress = true;
    co_await WaitForSeconds{finishLevelTimeOut};
    co_await NextFrame{};
    co_await Cor_OnLevelEnd();
    // The result is read after the first pause, so a verdict replaced in the meantime picks the
    // length. With the default settings a loss waits 1 + 2 seconds and other results 1 + 1.
    co_await WaitForSeconds{IsLevelLoose() ? looseLevelOutroPause : endLevelOutroPause};
    DisableRockets();
    SetGuiVisible(false);
    ShowCursor();
    // The windows run one after another, and each routine decides for itself whether it has
    // something to show.
    co_await Cor_ShowWinDlg();
    co_await Cor_ShowFinalComicsDialogs();
    co_await Cor_ShowLooseDialog();
    sequences_in_progress = false;
    // Set last, because the play-level state leaves the level once it sees this flag.
    ready_to_close = true;
}

void BaseLevel::OnLevelEndPlay() {
    LogicEvents::OnLevelEndPlay.Raise();
}

Routine BaseLevel::Cor_OnLevelEnd() {
    DisableRockets();
    // Keeps the function a routine although it waits for nothing, so an override can add waits
    // that the outro will sit through.
    co_return;
}

Routine BaseLevel::Cor_ShowWinDlg() {
    if (!States::play_level.ShowLevelWin()) co_return;
    // The window also counts as open while another state has paused it; without that check the
    // outro would go on underneath.
    while (States::level_result.is_current() || States::root.IsPaused(&States::level_result))
        co_await NextFrame{};
}

Routine BaseLevel::Cor_ShowFinalComicsDialogs() {
    IntroOutroSequences* sequences = wait_sequences.get();
    if (!sequences) co_return;
    // A result of both died takes the second branch and plays the loss sequence.
    if (IsLevelWin()) {
        if (!sequences->winSequence.empty()) co_await sequences->PlayOutroWin();
    } else if (!sequences->looseSequence.empty()) {
        co_await sequences->PlayOutroLoose();
    }
}

Routine BaseLevel::Cor_ShowLooseDialog() {
    if (!States::play_level.ShowLevelLoose()) co_return;
    while (States::level_result.is_current())
        co_await NextFrame{};
}

void BaseLevel::ForceLoose() {
    // After this FinishLevel returns at once, as a result is set. MultiplayerLevelEnd can still
    // replace the result, but starts no outro because the level is ready to close.
    ready_to_close = true;
    level_state.result = LevelState::Result::LOOSE;
}

void BaseLevel::DisableRockets() {
    if (RocketManager* manager = rocketManager.get()) manager->DisableRockets();
}

// --- Small operations ------------------------------------------------------------------------

void BaseLevel::ForceSetCurLevel() {
    if (!SpecialLevels::IsCommonLevel(level_state.level_num)) return;
    if (Profile* profile = Profile::current.get()) {
        profile->cur_level = level_state.level_num;
        profile->isCowboy = false;
    }
}

void BaseLevel::UpdateProgress() {
    if (StarsProgress* bar = starsProgress.get()) bar->curSteps = 0;
}

void BaseLevel::OnBallCatch(Ball* ball, Collider* collider) {
    if (!ball || !ball->bonus) return;
    std::shared_ptr<Bonus> bonus = ball->bonus; // the ball may drop it while it acts
    bonus->OnCatched(collider);
}

StarsProgress* BaseLevel::GetStarsProgress() const {
    return starsProgress.get();
}

void BaseLevel::set_progress_k1(float value) {
    // A value of 1.2 is stored as 1. The shown progress is not touched and catches up in Update.
    cur_progress = std::clamp(value, 0.0f, 1.0f);
}

void BaseLevel::UpdateGameButtons() {
    BaseLevel* level = instance.get();
    if (GameButtonsArray* buttons = level ? level->gameButtons.get() : nullptr) buttons->UpdateBonusCounts();
}

void BaseLevel::TryMenu() {
    if (States::root.IsEmpty() || !States::play_level.is_current()) return;
    // The method is static, so the sequence flag is read through the current level; without a
    // level this check is passed over.
    if (BaseLevel* level = instance.get(); level && level->sequences_in_progress) return;
    if (!GameManager::IsMutliPlayerGame()) return;
    States::root.ChangeState(&States::net_ingame_menu);
    Connector* connector = Connector::instance();
    if (GamePrefs::instance()->NETWORK_WITH_PAUSE && !connector->trainList.empty())
        connector->SendPause(true);
}

void BaseLevel::TryOpenHelp(bool ignoreCurState) {
    if (States::root.IsEmpty() || helpGui.empty()) return;
    // ignoreCurState lifts the state and sequence checks, but an empty state stack or an empty
    // template name still stops the call.
    if (!ignoreCurState && (!States::play_level.is_current() || sequences_in_progress)) return;
    // Only a registered template can be made; Instantiate answers none for any other name.
    if (GameObject* window = Resources::Instantiate(helpGui)) States::PushWaitGO(window);
}

void BaseLevel::ProcessLevelInput() {
    if (!Input::GetKeyDown(KeyCode::F1)) return;
    BaseLevelServices::PlaySound(&SoundDB::buttonClick);
    TryOpenHelp(false);
}

void BaseLevel::SetCursorVisible(bool visible) {
    if (visible)
        ShowCursor();
    else
        HideCursor();
}

void BaseLevel::ShowCursor() {
    Cursor::visible = true;
}

// The game never runs inside the editor, so the editor's keep-the-cursor switch has nothing to keep.
void BaseLevel::HideCursor() {
    // Without hideMouseCursor the pointer is left as it is, so SetCursorVisible(false) does not
    // hide it on such a level.
    if (hideMouseCursor) Cursor::visible = false;
}

std::string BaseLevel::GetLevelNameIndex() const {
    // Level 12 in a scene called Cave gives "Cave" [12]; a number of 0 or less puts the text in
    // the brackets instead.
    const std::string number =
        level_state.level_num > 0 ? std::to_string(level_state.level_num) : "not added to Scenes in Build";
    return "\"" + SceneManager::GetActiveSceneName() + "\" [" + number + "]";
}

bool BaseLevel::TouchToPanel() const {
    if (Input::touchCount() == 0) return false;
    const Touch touch = Input::GetTouch(0);
    // True only in the frame the touch begins, so holding a finger on the panel does not repeat
    // it. Further fingers are not looked at.
    if (touch.phase != TouchPhase::Began) return false;
    const Camera* camera = Camera::main();
    if (!camera) return false;
    // playZoneRect is in world units, so the screen position has to be converted before the test.
    const Vec3 world = camera->ScreenToWorldPoint(Vec3{touch.position.x, touch.position.y, 0});
    return !playZoneRect.Contains(Vec2{world.x, world.y});
}

void BaseLevel::OnCollapseBegin() {
    // Collapses set off by the opponent's shot count for no combo of the player.
    if (Ball::last_fire_player_id > 0) return;
    // Pinged before the factor is read, so the event reports the combo as it stands after this
    // collapse.
    collapse_combo.Ping();
    LogicEvents::OnLevelComboChange(collapse_combo.factor());
}

void BaseLevel::OnRequestFireFromClick(float screen_x, float screen_y, bool& may_fire) const {
    // This handler can turn a permission into a refusal but never the reverse, so a refusal from
    // an earlier handler stands. On the two builds named here, or without a main camera, the flag
    // is left unchanged.
    if (!may_fire || BaseLevelServices::IsSteamBuild() || BaseLevelServices::IsAppleTVBuild()) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vec3 world = camera->ScreenToWorldPoint(Vec3{screen_x, screen_y, 0});
    may_fire = playZoneRect.Contains(Vec2{world.x, world.y});
}

} // namespace bd
