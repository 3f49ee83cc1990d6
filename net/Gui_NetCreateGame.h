#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "net/Avatars.h"
#include "net/CommandProcessor.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace bd {

class GameObject;
class NetAvatarWindow;
class OverGUICamera;
class PriceLoadIndicator;
class RatingWindow;

// The room where the two players of a network duel meet: both avatar and rating plates, both players'
// network lives as hearts, the level picture with the creator's level arrows, the readiness labels and
// the Play of a rematch. After a duel it plays out the result: the scores, the win or loss effect, the
// won gold's flight and the return to the menus. Replies never touch it: it polls the lobby state and
// the connector each frame.
class Gui_NetCreateGame final : public Gui_WindowBase2 {
    BD_TYPE(Gui_NetCreateGame, Gui_WindowBase2)

public:
    static constexpr float WAIT_CONNECT_TIME = 10;
    static constexpr float WAIT_AFTER_RATE_GAME_TIME = 2;

    // The lobby's level, shared by all windows.
    static inline int level = 0;

    // The plate's picture: for a negative id the social photo when logged in and there is one; else
    // the built-in avatar (0 for a negative id or one outside the list).
    void InitAvatar(NetAvatarWindow* plate, int avatarId, const TexturePtr& photo);
    void InitRating(RatingWindow* plate, float x, float y);
    // The picture of `level`; a joiner's first game shows the random-level picture.
    void PrepareLevelTexture();
    // The opponent's side: the empty seat, or its name, picture and rating.
    void UpdateEnemy();
    // The game-search answer: stored for the next frame; the receiver is unregistered.
    void OnGetGame(const CommandProcessor::GameHolder& record);

    // Per-frame steps.
    void UpdateCloseBtn();
    void ProcessGame();
    void SpinnerUpdate();
    void CheckStates();
    void UpdateScores();

    // The rematch's connection callback: panels off, the level asked for.
    void PlayLevel();
    // The arrows and Play as their buttons run them; nothing while they cannot be used.
    bool ArrowsShown() const;
    bool LeftArrowEnabled() const;
    bool RightArrowEnabled() const;
    bool PlayShown() const;
    bool PlayEnabled() const;
    void PressLeft();
    void PressRight();
    void PressPlay();

    // Heart effects (the player's or the opponent's); count -1 pulses without end.
    void ShowPulseFX(bool player, int count);
    void ShowQuakeFX(bool player);
    void InitPlayerTween();
    void InitEnemyTween();
    // Effect template `effect` at a point of the window, on the over-window camera; null without one.
    GameObject* PlayFx(float x, float y, const std::string& effect);

    // The result of the last duel, played out across frames.
    Routine ProcessWinType();
    Routine RateOnLoose();
    Routine EndEffects();

    void OnEscape() override;
    void OnEnterPressed() override { OnEscape(); }
    void OnYesExit();
    void Return();

    // --- Set on the template
    std::string avatarTemplate;
    std::string ratingTemplate;
    Avatars avatars;
    Rect gamerNameRect{};
    Rect enemyNameRect{};
    int fontSize = 20;
    Vec2 avatarGamerPos{};
    Vec2 ratingGamerPos{};
    Vec2 avatarEnemyPos{};
    Vec2 ratingEnemyPos{};
    TexturePtr waitAvatar;
    std::string foneStyle1;
    Rect foneRect1{};
    std::string foneStyle2;
    Rect foneRect2{};
    Rect leftButtonRect{};
    Rect rightButtonRect{};
    Rect levelIconRectCreator{};
    Rect levelIconRect{};
    TexturePtr ramka;
    Rect ramkaPos{};
    GuiExButton playBtn;
    GuiExLabel readyLabel, playerReadyLabel, playerLifeLabel, enemyLifeLabel;
    Ref<PriceLoadIndicator> spinner;
    Ref<PriceLoadIndicator> lifeSpinner;
    Rect iconHeartRect{};
    TexturePtr iconHeart;
    GuiExLabel labelHeart;
    Rect iconMyHeartRect{};
    TexturePtr iconMyHeart;
    GuiExLabel labelMyHeart;
    std::string flyMoneyPS;
    float flyMoneyTime = 1;
    Ease flyMoneyEase = Ease::InOutSine;
    Vec2 flyMoneyFrom{};
    Vec2 flyMoneyOffset{};
    std::string changeLevelPS;
    std::string winPS;
    Vec2 gamerWinPos{};
    Vec2 enemyWinPos{};
    Ref<OverGUICamera> overGuiRoot;
    float quakeTime = 0.05f;
    float quakePlayerOffset = 10;
    float quakeEnemyOffset = 10;
    Ease quakeEase = Ease::Linear;
    int quakeCount = 6;
    LoopType quakeLoopType = LoopType::Yoyo;
    float pulsePeriod = 0.3f;
    float pulseScale = 1.3f;
    Ease pulseEase = Ease::InOutSine;
    int pulseCount = 2;
    LoopType pulseLoopType = LoopType::Yoyo;
    // Kept for the editor; nothing reads them.
    float ratingSize = 0;
    Color iconNumberColor = Color::White();
    bool applayChanged = false;

    // --- Run time
    Ref<NetAvatarWindow> avatarGamer;
    Ref<NetAvatarWindow> avatarEnemy;
    Ref<RatingWindow> ratingGamer;
    Ref<RatingWindow> ratingEnemy;
    TweenPtr playerTween;
    TweenPtr enemyTween;
    float iconPlayerXOffset = 0;
    float iconEnemyXOffset = 0;
    float iconPlayerScale = 1;
    float iconEnemyScale = 1;
    TexturePtr levelTexture;
    int countLevels = 0;
    bool waitToGameConnect = false;
    float waitConnectTimer = 0;
    bool startPulse = false;
    std::optional<CommandProcessor::GameHolder> game;
    // Gamepad skip flags last sent (-1: none sent yet).
    int skipClose = -1;
    int skipPlay = -1;
    int skipLeftRight = -1;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnShowSlideComplete() override;
    void OnClientRect() override;
    void UpdateStrings() override;

private:
    bool StateCurrent() const;
    // The opponent is known.
    bool EnemyKnown() const;
    // The opponent's lives, 0 to the network maximum (another value counts as 0, logged once).
    int EnemyLives();
    // A level from the server: 1 to countLevels, else 1 (logged once).
    int SafeLevel(int value);
    void ArmStart();
    void SendSkip(int& cache, const char* map, std::initializer_list<const char*> controls, bool skip);
    void DrawHeart(bool player);

    bool loggedAvatar_ = false;
    bool loggedLives_ = false;
    bool loggedLevel_ = false;
    bool getGameRegistered_ = false;
    bool resultStarted_ = false;
};

} // namespace bd
