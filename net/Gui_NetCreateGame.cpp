/*
 * Runs the window in which a network duel is arranged and its result is played out. Start fills it
 * either for a first game, which waits for an opponent, or for the return from a duel, which shows
 * both players. The network side reaches it mainly through flags in States::net_create_game and
 * fields of the Connector: CheckStates consumes them during Update, and OnClientRect reads them to
 * decide what is drawn. A game found by the server is parked in `game` and joined by the next
 * Update. Results run as coroutines that either leave the window or unlock it for another game.
 */
#include "net/Gui_NetCreateGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMap.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "foundation/Utils.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/LetterWindowKit.h"
#include "net/LoginManager.h"
#include "net/MakePlate.h"
#include "net/NetAvatarWindow.h"
#include "net/NetworkDuel.h"
#include "net/RatingWindow.h"
#include "net/RequestObject.h"
#include "profile/LifeMoney.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/Gui_InfoPlusPanel.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/gui/PriceLoadIndicator.h"
#include "screens/states/States.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bd {

namespace {

using WIN_TYPE = CommandProcessor::WIN_TYPE;

// The clip is passed as a pointer to member, so it is read from the sound database only after the
// instance has been checked; without a database there is no sound.
void PlaySound(const std::string SoundDB::*clip) {
    if (SoundDB::instance) SoundManager::Play(SoundDB::instance->*clip);
}

bool IsSteam() {
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->steam();
}

// The result routine polls this to wait for an effect to end. An effect that was never created is
// null from the start, so that wait does not hang.
bool Alive(const Ref<GameObject>& go) {
    return go.get() != nullptr;
}

} // namespace

bool Gui_NetCreateGame::StateCurrent() const {
    return States::net_create_game.is_current();
}

bool Gui_NetCreateGame::EnemyKnown() const {
    return Connector::instance()->enemyInfo != nullptr;
}

// Gives 0 both for no opponent and for a count out of range, so callers that must tell these apart
// ask EnemyKnown first. With a maximum of 5, a count of 5 stays 5, while 6 and -1 give 0. Drawing
// calls this each time, hence the warning is logged once per window.
int Gui_NetCreateGame::EnemyLives() {
    const EnemyInfo* e = Connector::instance()->enemyInfo.get();
    if (!e) return 0;
    const int max = std::max(ShopDB::NET_MAX_LIFES(), 0);
    if (e->lifeCount >= 0 && e->lifeCount <= max) return e->lifeCount;
    if (!loggedLives_) {
        loggedLives_ = true;
        Log::Warning("Opponent lives " + std::to_string(e->lifeCount) + " outside 0.." + std::to_string(max) +
                     ": 0 shown");
    }
    return 0;
}

// Relies on countLevels being set. With 20 levels, 20 is kept, while 0 and 21 become 1; the
// warning appears once per window.
int Gui_NetCreateGame::SafeLevel(int value) {
    if (value >= 1 && value <= countLevels) return value;
    if (!loggedLevel_) {
        loggedLevel_ = true;
        Log::Warning("Network level " + std::to_string(value) + " outside 1.." + std::to_string(countLevels) +
                     ": level 1 used");
    }
    return 1;
}

void Gui_NetCreateGame::Start() {
    Gui_WindowBase2::Start();
    State_NetCreateGame& state = States::net_create_game;
    Connector* c = Connector::instance();
    // 1. Spinner, timers, button and labels.
    if (PriceLoadIndicator* s = spinner.get()) s->gameObject()->SetActive(false);
    waitConnectTimer = 0;
    game.reset();
    playBtn.InitUpdate();
    for (GuiExLabel* l :
         {&readyLabel, &playerReadyLabel, &playerLifeLabel, &enemyLifeLabel, &labelHeart, &labelMyHeart})
        l->InitUpdate();
    // Must precede the first SafeLevel call below, which checks the level against this count.
    countLevels = Utils::CalcMultiplayerLevels();
    const Profile* p = Profile::current.get();
    // 2. The player's plate.
    if (NetAvatarWindow* a = MakePlate<NetAvatarWindow>(avatarTemplate, gameObject())) {
        avatarGamer = a;
        a->gamerNameStyle.fontSize = fontSize;
        a->gamerNameRect = gamerNameRect;
        InitAvatar(a, p ? p->avatarId : 0, FBHelper::avatar);
        a->pos = avatarGamerPos;
        a->gamerName = p ? p->name : std::string();
    }
    // 3. The opponent's seat.
    if (NetAvatarWindow* a = MakePlate<NetAvatarWindow>(avatarTemplate, gameObject())) {
        avatarEnemy = a;
        a->gamerNameStyle.fontSize = fontSize;
        a->gamerNameRect = enemyNameRect;
        a->Init();
        a->set_icon(waitAvatar);
        a->fbAvatar = false;
        a->pos = avatarEnemyPos;
        a->gamerName = LocDB::Get("NET_WAITING");
    }
    // 4. The player's rating.
    if (RatingWindow* r = MakePlate<RatingWindow>(ratingTemplate, gameObject())) {
        ratingGamer = r;
        r->score = p ? p->netScore : 0;
        r->rating = p ? p->rating : 0;
        InitRating(r, ratingGamerPos.x, ratingGamerPos.y);
    }
    // 5. The level.
    level = SafeLevel(c->levelNum);
    // The picture depends on gameCreator as it stands on entry; step 6 sets it for a first game
    // only afterwards. A first game entered with it false therefore opens with the level0 picture.
    PrepareLevelTexture();
    UpdateStrings();
    // The pulse is only requested in Start; Update begins it once the slide-in is over.
    startPulse = false;
    c->enemyRocket.reset();
    // 6. Waiting for an opponent, or the result of a duel.
    if (state.firstGame) {
        // A first game starts out as the creator's. If no opponent turns up before
        // waitConnectTimer runs out, Update asks the server for a game to join instead.
        c->gameCreator = true;
        waitToGameConnect = true;
        if (PriceLoadIndicator* s = spinner.get())
            s->progressNumber.text = std::to_string(std::lrint(state.botTimer));
        waitConnectTimer = WAIT_CONNECT_TIME;
    } else {
        UpdateEnemy();
        if (!state.rateState && EnemyKnown() && EnemyLives() == 0) startPulse = true;
    }
    // 7. The opponent's lives spinner.
    if (PriceLoadIndicator* s = lifeSpinner.get()) s->gameObject()->SetActive(startPulse && !IsSteam());
    // 8. The pinger and the gamepad map.
    if (state.firstGame || !state.rateState)
        if (RequestObject* ro = RequestObject::instance) ro->StartPinger();
    JoyManager::ScaleCurControlls(localScale);
    UpdateCloseBtn();
}

// The delegate is static and outlives the window, so it is cleared, but only if this window
// registered it. The heart tweens write straight into fields of this object and must be killed
// before those fields go away.
void Gui_NetCreateGame::OnDestroy() {
    if (getGameRegistered_) {
        getGameRegistered_ = false;
        CommandProcessor::getGameDelegat = nullptr;
    }
    Tweens::Kill(this);
    Gui_WindowBase2::OnDestroy();
}

// The waiting text is fetched again only while no opponent is known; otherwise a change of
// language would overwrite the opponent's name.
void Gui_NetCreateGame::UpdateStrings() {
    Gui_WindowBase2::UpdateStrings();
    playBtn.InitUpdate();
    for (GuiExLabel* l : {&readyLabel, &playerReadyLabel, &playerLifeLabel, &enemyLifeLabel})
        l->InitUpdate();
    for (NetAvatarWindow* a : {avatarGamer.get(), avatarEnemy.get()})
        if (a) a->UpdateTextStyle();
    if (NetAvatarWindow* e = avatarEnemy.get())
        if (!EnemyKnown()) e->gamerName = LocDB::Get("NET_WAITING");
}

// The photo counts only during a social login; without one null is passed and the plate has to
// make do with a built-in avatar. The picture is chosen before Init is called on the plate.
void Gui_NetCreateGame::InitAvatar(NetAvatarWindow* plate, int avatarId, const TexturePtr& photo) {
    if (!plate) return;
    if (!plate->ShowAvatar(avatars, avatarId, LoginManager::socialLogged ? photo : nullptr) &&
        !loggedAvatar_) {
        loggedAvatar_ = true;
        Log::Warning("Avatar " + std::to_string(avatarId) + " is not built in: avatar 0 shown");
    }
    plate->Init();
}

void Gui_NetCreateGame::InitRating(RatingWindow* plate, float x, float y) {
    if (!plate) return;
    plate->pos = Vec2{x, y};
    plate->transform().SetParent(&transform());
    plate->Init();
}

// The level0 picture stands for a level not yet known: a first game in which the other side is the
// creator. In later games the picture follows `level` for both sides.
void Gui_NetCreateGame::PrepareLevelTexture() {
    const State_NetCreateGame& state = States::net_create_game;
    if (state.firstGame && !Connector::instance()->gameCreator)
        levelTexture = Resources::Load<Texture>("Net/levels/level0");
    else
        levelTexture = Utils::LoadLevelTexture(level);
}

void Gui_NetCreateGame::UpdateEnemy() {
    Connector* c = Connector::instance();
    // The rating plate is made once and refilled on later calls, since this method runs again
    // whenever the opponent's data changes.
    if (!ratingEnemy)
        if (RatingWindow* r = MakePlate<RatingWindow>(ratingTemplate, gameObject())) ratingEnemy = r;
    NetAvatarWindow* a = avatarEnemy.get();
    const EnemyInfo* e = c->enemyInfo.get();
    // Without opponent data the seat returns to its waiting look, which undoes a name and picture
    // set earlier.
    if (!e) {
        if (a) {
            a->set_icon(waitAvatar);
            a->fbAvatar = false;
            a->gamerName = LocDB::Get("NET_WAITING");
        }
        return;
    }
    RatingWindow* r = ratingEnemy.get();
    if (r) {
        r->rating = e->rating;
        r->score = e->score;
    }
    if (a) a->gamerName = e->name;
    UpdateStrings();
    if (r) InitRating(r, ratingEnemyPos.x, ratingEnemyPos.y);
    InitAvatar(a, c->enemyAvatarId, FBHelper::instance()->enemyAvatar);
}

// Only stores the record, as this runs inside the network callback; Update does the joining.
// Dropping the delegate means that one answer is taken per request.
void Gui_NetCreateGame::OnGetGame(const CommandProcessor::GameHolder& record) {
    game = record;
    getGameRegistered_ = false;
    CommandProcessor::getGameDelegat = nullptr;
}

void Gui_NetCreateGame::Update() {
    Gui_WindowBase2::Update();
    UpdateCloseBtn();
    // A found game takes the whole frame. ProcessGame empties `game`, so the flags that
    // CheckStates handles wait no longer than the next Update.
    if (game) {
        ProcessGame();
        return;
    }
    if (!showSlideInProgress) SpinnerUpdate();
    CheckStates();
    if (startPulse && !showSlideInProgress) {
        startPulse = false;
        ShowPulseFX(false, -1);
    }
    if (waitConnectTimer > 0) {
        // Counts down in unscaled time, so a paused or slowed game does not hold it up. With 0.01
        // left and a frame of 0.016 the result is -0.006; it is set to 0, which keeps the request
        // below from being sent again in the next frame.
        waitConnectTimer -= Time::unscaledDeltaTime;
        if (waitConnectTimer <= 0) {
            waitConnectTimer = 0;
            // If an opponent arrived in the meantime, CheckStates has cleared this flag and no
            // game is requested.
            if (waitToGameConnect) {
                // The answer can come after the window has gone, so the callback goes through a
                // Ref and checks it. The delegate is set before the request goes out; an empty
                // list leaves it in place for a later answer.
                Ref<Gui_NetCreateGame> self(this);
                getGameRegistered_ = true;
                CommandProcessor::getGameDelegat =
                    [self](const std::vector<CommandProcessor::GameHolder>& games) {
                        if (Gui_NetCreateGame* w = self.get(); w && !games.empty())
                            w->OnGetGame(games.front());
                    };
                RequestObject::WaitConnection([] { Connector::instance()->GetGame(); }, nullptr);
            }
        }
    }
}

void Gui_NetCreateGame::SendSkip(int& cache, const char* map, std::initializer_list<const char*> controls,
                                 bool skip) {
    // `cache` holds the last value sent, as 0 or 1, so the walk over the maps happens only on a
    // change. Any other value in it forces the first send.
    if (cache == static_cast<int>(skip)) return;
    cache = static_cast<int>(skip);
    JoyManager* jm = JoyManager::instance();
    for (const char* control : controls) {
        if (jm) jm->SetSkipFlag(map, control, skip);
        // The flag goes to the manager and also directly to this window's own maps of that name.
        for (JoyMap* own : gameObject()->GetComponentsInChildren<JoyMap>(true))
            if (own->gameObject()->name == map) own->SetSkipFlag(control, skip);
    }
}

void Gui_NetCreateGame::UpdateCloseBtn() {
    const State_NetCreateGame& state = States::net_create_game;
    // This value gates more than the Close button: Escape, both arrows and Play depend on it too.
    // ArmStart makes connectTimer nonzero, which locks them all while a start is pending.
    needCloseBtn = state.connectTimer == 0 && StateCurrent() && !state.rateState &&
                   !state.noCloseAndPlayBtns && !state.startProcessWinType;
    SendSkip(skipClose, "JMap", {"Close"}, !needCloseBtn);
    SendSkip(skipPlay, "JMap", {"PlayGame"}, state.firstGame || state.readyPlayToSecondGame);
    // The gamepad flags follow the player's role, not the level: at level 1 the left arrow is
    // disabled but not skipped.
    SendSkip(skipLeftRight, "JMap", {"LeftBtn", "RightBtn"},
             state.firstGame || !Connector::instance()->gameCreator);
}

// The level is checked before it is shown and sent, so picture and request agree. The record is
// released last because its key is still needed for joining.
void Gui_NetCreateGame::ProcessGame() {
    if (!game) return;
    level = SafeLevel(game->level);
    PrepareLevelTexture();
    Connector::instance()->JoinGame(game->key, level);
    game.reset();
}

void Gui_NetCreateGame::SpinnerUpdate() {
    const State_NetCreateGame& state = States::net_create_game;
    const bool enemyNoLives = EnemyKnown() && EnemyLives() == 0;
    if (PriceLoadIndicator* s = spinner.get()) {
        s->Update(windowRect);
        s->gameObject()->SetActive((waitToGameConnect || enemyNoLives) && state.botTimer > 0);
        // lrint rounds to the nearest whole number, with ties going to the even one in the default
        // rounding mode: 7.4 shows 7, 7.5 shows 8 and 6.5 shows 6.
        s->progressNumber.text = std::to_string(std::lrint(state.botTimer));
    }
    if (PriceLoadIndicator* s = lifeSpinner.get()) {
        s->Update(windowRect);
        s->gameObject()->SetActive(!waitToGameConnect && !IsSteam() && enemyNoLives);
    }
}

// The time stored here is also the mark that a start is pending: elsewhere 0 means not armed.
void Gui_NetCreateGame::ArmStart() {
    States::net_create_game.connectTimer = Time::realtimeSinceStartup;
}

// The order of the steps matters: step a may set updateEnemy, and step b then handles it in the
// same call. The one-shot flags are cleared before their work is done, so a flag raised again
// during that work is not lost.
void Gui_NetCreateGame::CheckStates() {
    State_NetCreateGame& state = States::net_create_game;
    Connector* c = Connector::instance();
    // a. The server started the game.
    if (c->gameStarted) {
        c->gameStarted = false;
        // A start already armed is cancelled first, so the branches below arm it afresh with a new
        // time.
        if (state.connectTimer > 0 || State_NetCreateGame::startLoadLevel) {
            state.connectTimer = 0;
            State_NetCreateGame::startLoadLevel = false;
        }
        level = SafeLevel(c->levelNum);
        waitToGameConnect = false;
        if (!state.firstGame) {
            ArmStart();
        } else if (!c->enemySocialId.empty() && c->enemyAvatarId < 0) {
            // The opponent has a social photo to load, so nothing is armed yet; step b arms the
            // start once updateEnemy is set.
            RequestObject::loadEnemyAvatar = true;
        } else {
            // There is no photo to wait for. The previous opponent's photo is dropped so that it
            // cannot appear on the new one's plate, and step b goes on at once.
            FBHelper::instance()->enemyAvatar.reset();
            state.updateEnemy = true;
        }
    }
    // b. The opponent's side is to be filled.
    if (state.updateEnemy) {
        state.updateEnemy = false;
        if (State_NetCreateGame::startBotGame) {
            State_NetCreateGame::startBotGame = false;
            // A computer opponent left with 0 lives gets new ones; otherwise the window would show
            // it as out of lives when the game is about to start.
            if (EnemyInfo* e = c->enemyInfo.get(); e && e->lifeCount == 0) e->lifeCount = Random::Range(1, 5);
            c->levelNum = level;
            waitToGameConnect = false;
            ArmStart();
        }
        // In a first game against the computer the start has just been armed above; this second
        // call merely renews the time.
        if (state.firstGame) ArmStart();
        UpdateEnemy();
    }
    // c. The scores.
    UpdateScores();
    // d. The level changed.
    if (state.changeLevel) {
        state.changeLevel = false;
        level = SafeLevel(c->levelNum);
        // The level rectangle is in the client area.
        const Vec2 centre = levelIconRect.center() + clientArea().position();
        // PlayFx adds the window's position itself, so the point passed in is relative to the
        // window.
        PlayFx(centre.x, centre.y, changeLevelPS);
        PrepareLevelTexture();
        PlaySound(&SoundDB::buttonClick);
    }
    // e. The opponent's lives changed.
    if (state.changeEnemyLife && !showSlideInProgress) {
        // During the slide-in the flag stays set, so the effect is delayed, not lost. Going from 2
        // to 3 lives pulses the heart; going from 3 to 2 shakes it, and so does an unchanged
        // count.
        state.changeEnemyLife = false;
        if (state.oldLifeCount < EnemyLives()) {
            ShowPulseFX(false, pulseCount);
            PlaySound(&SoundDB::addLife);
        } else {
            ShowQuakeFX(false);
            PlaySound(&SoundDB::looseLife);
        }
    }
}

void Gui_NetCreateGame::UpdateScores() {
    State_NetCreateGame& state = States::net_create_game;
    // This flag is not cleared here, so the plates take the current figures in each frame for as
    // long as it is set.
    if (state.updateScore) {
        if (RatingWindow* r = ratingGamer.get()) r->UpdateScore(static_cast<int>(state.gamerScoreUpdate));
        if (RatingWindow* r = ratingEnemy.get()) r->UpdateScore(static_cast<int>(state.enemyScoreUpdate));
    }
    if (state.updateRating) {
        state.updateRating = false;
        const Profile* p = Profile::current.get();
        if (RatingWindow* r = ratingGamer.get()) r->UpdateRating(p ? p->rating : 0);
        const EnemyInfo* e = Connector::instance()->enemyInfo.get();
        if (RatingWindow* r = ratingEnemy.get(); r && e) r->UpdateRating(e->rating);
        // The result starts only in a pass that handles updateRating and only when the scores have
        // stopped counting. resultStarted_ keeps a later rating update from starting a second
        // routine, which would pay the gold twice.
        if (!state.updateScore && state.startProcessWinType && !resultStarted_) {
            resultStarted_ = true;
            StartRoutine(ProcessWinType());
        }
    }
}

void Gui_NetCreateGame::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    // After a duel that left the player without lives the heart pulses; DrawHeart stops it as soon
    // as there is a life again.
    if (!States::net_create_game.firstGame && NetworkDuel::instance()->GetCurLifesCount() <= 0)
        ShowPulseFX(true, -1);
}

// --- Effects

void Gui_NetCreateGame::InitPlayerTween() {
    // The old tween is killed before the values are reset, or it would go on writing over them.
    // Offset 0 and scale 1 are what DrawHeart treats as a heart at rest.
    if (playerTween) playerTween->Kill();
    playerTween.reset();
    iconPlayerXOffset = 0;
    iconPlayerScale = 1;
}

void Gui_NetCreateGame::InitEnemyTween() {
    if (enemyTween) enemyTween->Kill();
    enemyTween.reset();
    iconEnemyXOffset = 0;
    iconEnemyScale = 1;
}

// Pulse and shake share one tween slot per heart, so starting either ends the other. The tween
// writes through a pointer into this window; passing `this` in the target is what lets OnDestroy
// kill it.
void Gui_NetCreateGame::ShowPulseFX(bool player, int count) {
    player ? InitPlayerTween() : InitEnemyTween();
    float* scale = player ? &iconPlayerScale : &iconEnemyScale;
    TweenPtr t = Tweens::To<float>(
        TweenTarget(scale, this), [scale] { return *scale; }, [scale](const float& v) { *scale = v; },
        pulseScale, pulsePeriod);
    t->SetEase(pulseEase).SetLoops(count, pulseLoopType).SetRealTime();
    (player ? playerTween : enemyTween) = t;
}

void Gui_NetCreateGame::ShowQuakeFX(bool player) {
    player ? InitPlayerTween() : InitEnemyTween();
    // The offset runs from 0 to the full quake distance; DrawHeart takes off half of it, so the
    // heart swings around its place.
    float* offset = player ? &iconPlayerXOffset : &iconEnemyXOffset;
    TweenPtr t = Tweens::To<float>(
        TweenTarget(offset, this), [offset] { return *offset; }, [offset](const float& v) { *offset = v; },
        player ? quakePlayerOffset : quakeEnemyOffset, quakeTime);
    t->SetEase(quakeEase).SetLoops(quakeCount, quakeLoopType).SetRealTime();
    (player ? playerTween : enemyTween) = t;
}

GameObject* Gui_NetCreateGame::PlayFx(float x, float y, const std::string& effect) {
    return LetterWindowKit::PlayFx(overGuiRoot.get(), Vec2{windowRect.x + x, windowRect.y + y}, effect);
}

// --- The result

Routine Gui_NetCreateGame::ProcessWinType() {
    // The stake `rate` decides how each result ends. At 0 or less the window stays and EndEffects
    // unlocks it for another game; above 0 the routine goes on to leave through Return.
    State_NetCreateGame& state = States::net_create_game;
    const int rate = States::net_main.rate;
    switch (static_cast<WIN_TYPE>(state.winType)) {
    case WIN_TYPE::WIN: {
        PlaySound(&SoundDB::bonusActivation);
        Ref<GameObject> fx(PlayFx(ratingGamerPos.x + gamerWinPos.x, ratingGamerPos.y + gamerWinPos.y, winPS));
        if (RatingWindow* r = ratingGamer.get()) r->ShowPulseFX();
        co_await WaitForRealSeconds{pulsePeriod};
        const auto fxAlive = [fx] { return Alive(fx); };
        co_await WaitWhile(fxAlive);
        if (rate <= 0) {
            // Return does not end this routine: EndEffects still runs after it.
            if (States::net_message.enemyWent) {
                co_await NextFrame{};
                Return();
            }
            co_await EndEffects();
            co_return;
        }
        PlaySound(&SoundDB::looseGoldCoint);
        Ref<GameObject> coins(PlayFx(flyMoneyFrom.x, flyMoneyFrom.y, flyMoneyPS));
        OverGUICamera* root = overGuiRoot.get();
        // The camera root's position is noted before the coins fly and put back once they are
        // gone.
        const Vec3 rootPos = root ? root->transform().position() : Vec3{};
        if (GameObject* go = coins.get()) {
            // The coins' own position is the default target. Without a money panel or a camera the
            // tween moves them nowhere, but the steps after it still run.
            Vec3 to = go->transform().position();
            const GameManager* gm = GameManager::instance.get();
            const LifeMoney* panels = gm ? gm->lifeMoney.get() : nullptr;
            const Gui_InfoPlusPanel* money = panels ? panels->moneyPanel.get() : nullptr;
            const Camera* cam = root ? root->GetComponent<Camera>() : nullptr;
            if (money && cam) {
                const Rect real = money->realRect();
                const Rect text = money->centerTextRect;
                // The target is the lower right corner of the panel's text plus an offset: with
                // real.x 100, text.x 10, width 50 and offset 5, x is 165.
                const Vec3 corner{real.x + text.x + text.width + flyMoneyOffset.x,
                                  real.y + text.y + text.height + flyMoneyOffset.y, 0};
                // The conversion supplies x and y only; the coins keep their own depth.
                const float z = to.z;
                to = AspectKeeper::GameGUIToWorld(cam, corner);
                to.z = z;
            }
            TweenPtr move = Tweens::MoveTo(go->transform(), to, flyMoneyTime);
            move->SetEase(flyMoneyEase).SetRealTime();
            // A tween that is no longer active also counts as finished, so one that was killed
            // cannot hold up the payment.
            const auto moved = [move] { return !move->IsActive() || move->IsComplete(); };
            co_await WaitUntil(moved);
            co_await NextFrame{};
        }
        const auto coinsAlive = [coins] { return Alive(coins); };
        co_await WaitWhile(coinsAlive);
        if (OverGUICamera* r = overGuiRoot.get()) r->transform().SetPosition(rootPos);
        // The stake is an index into WINNING, so one beyond the table pays nothing. The gold is
        // added after the coins have vanished.
        if (rate < static_cast<int>(State_NetMain::WINNING.size()))
            if (GameManager* gm = GameManager::instance.get())
                gm->AddGold(State_NetMain::WINNING[static_cast<size_t>(rate)]);
        co_await NextFrame{};
        // Read before Return, so that nothing Return changes can affect the decision below.
        const bool went = States::net_message.enemyWent;
        Return();
        if (went) {
            co_await NextFrame{};
            Return();
        }
        co_await EndEffects();
        co_return;
    }
    case WIN_TYPE::LOOS: {
        PlaySound(&SoundDB::bonusActivation);
        // The same celebration as for a win, but on the opponent's plate and without a payment.
        Ref<GameObject> fx(PlayFx(ratingEnemyPos.x + enemyWinPos.x, ratingEnemyPos.y + enemyWinPos.y, winPS));
        if (RatingWindow* r = ratingEnemy.get()) r->ShowPulseFX();
        co_await WaitForRealSeconds{pulsePeriod};
        const auto fxAlive = [fx] { return Alive(fx); };
        co_await WaitWhile(fxAlive);
        if (rate <= 0)
            co_await EndEffects();
        else
            co_await RateOnLoose();
        co_return;
    }
    case WIN_TYPE::BOTH_DIED: {
        // Both sides lose a life and no effect is played. The opponent's old count is saved before
        // it drops, and the new one stops at 0: 1 becomes 0, and 0 stays 0.
        NetworkDuel::instance()->ApplyLostLife();
        if (EnemyInfo* e = Connector::instance()->enemyInfo.get()) {
            e->oldLifeCount = e->lifeCount;
            e->lifeCount = std::max(e->lifeCount - 1, 0);
        }
        if (rate <= 0)
            co_await EndEffects();
        else
            co_await RateOnLoose();
        co_return;
    }
    }
}

// Leaves after one pause, or after two when the opponent has no lives left.
Routine Gui_NetCreateGame::RateOnLoose() {
    co_await WaitForRealSeconds{WAIT_AFTER_RATE_GAME_TIME};
    if (EnemyKnown() && EnemyLives() == 0) co_await WaitForRealSeconds{WAIT_AFTER_RATE_GAME_TIME};
    Return();
}

Routine Gui_NetCreateGame::EndEffects() {
    State_NetCreateGame& state = States::net_create_game;
    // Clearing this flag gives back the Close button, and with it the arrows and Play, through
    // UpdateCloseBtn.
    state.startProcessWinType = false;
    state.ActivateLifeMoney(true);
    // No one presses Play for the computer, so its readiness is set here after a short random
    // delay, provided it has lives and countBotGames is not used up.
    if (Connector::instance()->botGame && EnemyKnown() && EnemyLives() > 0 && state.countBotGames > 0) {
        co_await WaitForRealSeconds{static_cast<float>(Random::Range(1, 4))};
        States::net_create_game.enemyReadyToSecondGame = true;
    }
}

void Gui_NetCreateGame::PlayLevel() {
    States::net_create_game.ActivateLifeMoney(false);
    Connector::instance()->PlayGame(level);
}

// --- Leaving

void Gui_NetCreateGame::OnEscape() {
    // needCloseBtn dates from the last Update, so the current state is asked again. The dialog's
    // answer may come after the window has gone, hence the checked Ref.
    if (!needCloseBtn || !StateCurrent()) return;
    Ref<Gui_NetCreateGame> self(this);
    States::message_dialog.OnTryExitNetGame([self] {
        if (Gui_NetCreateGame* w = self.get()) w->OnYesExit();
    });
}

void Gui_NetCreateGame::OnYesExit() {
    States::net_create_game.CheckRate();
    Return();
}

void Gui_NetCreateGame::Return() {
    // A return already under way loads the menus: a second load would fail.
    if (States::root.IsInStack(&States::async_loader)) return;
    States::net_create_game.OnReturn();
}

// --- Drawing

bool Gui_NetCreateGame::ArrowsShown() const {
    return !States::net_create_game.firstGame && Connector::instance()->gameCreator;
}

bool Gui_NetCreateGame::LeftArrowEnabled() const {
    // The lower limit of 2 means a step left ends at level 1 at the least; RightArrowEnabled
    // mirrors this at countLevels.
    return ArrowsShown() && StateCurrent() && !waitToGameConnect && level >= 2 && needCloseBtn &&
           !States::net_create_game.rateState;
}

bool Gui_NetCreateGame::RightArrowEnabled() const {
    return ArrowsShown() && StateCurrent() && !waitToGameConnect && level < countLevels && needCloseBtn &&
           !States::net_create_game.rateState;
}

bool Gui_NetCreateGame::PlayShown() const {
    const State_NetCreateGame& state = States::net_create_game;
    return !state.firstGame && !state.readyPlayToSecondGame;
}

bool Gui_NetCreateGame::PlayEnabled() const {
    return PlayShown() && StateCurrent() && !waitToGameConnect && needCloseBtn;
}

void Gui_NetCreateGame::PressLeft() {
    // The check is repeated here, so a press that arrives while the arrow is disabled has no
    // effect. The picture changes at once, without waiting for the server.
    if (!LeftArrowEnabled()) return;
    level = std::max(level - 1, 1);
    PrepareLevelTexture();
    Connector::instance()->ChangeLevelAndLife(level);
}

void Gui_NetCreateGame::PressRight() {
    if (!RightArrowEnabled()) return;
    level = std::min(level + 1, countLevels);
    PrepareLevelTexture();
    Connector::instance()->ChangeLevelAndLife(level);
}

void Gui_NetCreateGame::PressPlay() {
    if (!PlayEnabled()) return;
    State_NetCreateGame& state = States::net_create_game;
    // Comes before anything is changed, so a player without lives can press Play again later.
    if (state.IsShowNoLifesDialog()) return;
    Connector* c = Connector::instance();
    // The level on show becomes the Connector's level before the request; against the computer,
    // chance decides who moves first.
    c->levelNum = level;
    if (c->botGame) c->firstStep = Random::value() > 0.5f;
    Ref<Gui_NetCreateGame> self(this);
    RequestObject::WaitConnection(
        [self] {
            if (Gui_NetCreateGame* w = self.get()) w->PlayLevel();
        },
        nullptr);
    // Hides the Play button, so the request cannot be made twice while the connection is awaited.
    state.readyPlayToSecondGame = true;
}

void Gui_NetCreateGame::DrawHeart(bool player) {
    Rect rect = player ? iconMyHeartRect : iconHeartRect;
    const float xOffset = player ? iconPlayerXOffset : iconEnemyXOffset;
    const float quake = player ? quakePlayerOffset : quakeEnemyOffset;
    const float scale = player ? iconPlayerScale : iconEnemyScale;
    float shift = 0;
    // With a quake distance of 10, an offset of 4 gives a shift of -1, and the full range runs
    // from -5 to 5. Offset 0 means no quake and is left out, or a resting heart would sit 5 to the
    // left.
    if (xOffset != 0) shift = xOffset - quake / 2;
    rect.x += shift;
    if (scale != 1) {
        // Scaling keeps the centre: a width of 40 around x 100 at scale 1.5 becomes 60, starting
        // at 70.
        const Vec2 c = rect.center();
        rect = Rect(c.x - rect.width * scale / 2, c.y - rect.height * scale / 2, rect.width * scale,
                    rect.height * scale);
    }
    const TexturePtr& icon = player ? iconMyHeart : iconHeart;
    if (icon) GUI::DrawTexture(rect, icon);
    GuiExLabel& label = player ? labelMyHeart : labelHeart;
    if (player) {
        const int lives = NetworkDuel::instance()->GetCurLifesCount();
        label.text = std::to_string(lives);
        label.Draw(shift, 0);
        // Having lives ends a running pulse or shake at once; with none left, the out-of-lives
        // label is drawn too.
        if (lives > 0)
            InitPlayerTween();
        else
            playerLifeLabel.Draw();
        return;
    }
    label.text = EnemyKnown() ? std::to_string(EnemyLives()) : "0";
    label.Draw(shift, 0);
}

void Gui_NetCreateGame::OnClientRect() {
    const State_NetCreateGame& state = States::net_create_game;
    const bool e = StateCurrent();
    // GUI::enabled is global, so it is saved here and restored at the end. In between, each
    // control sets its own value, and the arrows put back `e` for what follows.
    const bool wasEnabled = GUI::enabled;
    GUI::enabled = e;
    // Backgrounds.
    if (!foneStyle1.empty()) GUI::Label(foneRect1, GUIContent(), GUI::skin->GetStyle(foneStyle1));
    if (!foneStyle2.empty()) GUI::Label(foneRect2, GUIContent(), GUI::skin->GetStyle(foneStyle2));
    // Plates.
    if (NetAvatarWindow* a = avatarGamer.get()) a->Draw();
    if (RatingWindow* r = ratingGamer.get()) r->Draw();
    if (NetAvatarWindow* a = avatarEnemy.get()) a->Draw();
    if (RatingWindow* r = ratingEnemy.get()) r->Draw();
    // Left arrow.
    if (ArrowsShown()) {
        GUI::enabled = LeftArrowEnabled();
        const bool pressed =
            GUI::Button(leftButtonRect, GUIContent(), GUI::skin->GetStyle("ButtonTriangleLeft"));
        // IsPressed knows nothing of GUI::enabled, so the gamepad press is tested against it
        // explicitly.
        if (pressed || (GUI::enabled && SoundButton::BtnSnd(JoyManager::IsPressed("LeftBtn")))) PressLeft();
        GUI::enabled = e;
    }
    // The level.
    const bool creator = Connector::instance()->gameCreator;
    const Rect levelRect = creator ? levelIconRectCreator : levelIconRect;
    if (levelTexture) GUI::DrawTexture(levelRect, levelTexture);
    // ramkaPos holds an offset from the level rectangle but a size of its own, so the frame
    // follows the level picture to either place.
    if (ramka)
        GUI::DrawTexture(
            Rect(ramkaPos.x + levelRect.x, ramkaPos.y + levelRect.y, ramkaPos.width, ramkaPos.height), ramka);
    // Readiness.
    if (!waitToGameConnect && EnemyKnown() && !state.rateState) {
        // Lack of lives comes before readiness: an opponent without lives is not shown as ready.
        if (EnemyLives() <= 0) {
            if (!IsSteam()) enemyLifeLabel.Draw();
        } else if ((state.firstGame || state.enemyReadyToSecondGame) && !state.startProcessWinType) {
            readyLabel.Draw();
        }
    }
    if (state.readyPlayToSecondGame || state.firstGame) playerReadyLabel.Draw();
    // Hearts.
    if (!IsSteam()) {
        DrawHeart(true);
        DrawHeart(false);
    }
    // Right arrow.
    if (ArrowsShown()) {
        GUI::enabled = RightArrowEnabled();
        const bool pressed =
            GUI::Button(rightButtonRect, GUIContent(), GUI::skin->GetStyle("ButtonTriangleRight"));
        if (pressed || (GUI::enabled && SoundButton::BtnSnd(JoyManager::IsPressed("RightBtn")))) PressRight();
        GUI::enabled = e;
    }
    // Play.
    if (PlayShown()) {
        GUI::enabled = PlayEnabled();
        playBtn.Draw();
        if (playBtn.lastPressed || (GUI::enabled && SoundButton::BtnSnd(JoyManager::IsPressed("PlayGame"))))
            PressPlay();
    }
    GUI::enabled = wasEnabled;
}

} // namespace bd
