#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "screens/gui/GuiExBase.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <memory>
#include <string>
#include <vector>

namespace bd {

class BallTypeCounts;
class Gui_RocketShop;
class JoyMapScroller;
class PriceLoadIndicator;
class RocketParams;

// The duel start information: both launchers side by side and, under each, the odds of each ball
// colour it will be given. Against the AI the launcher shop strip goes with it; in a network game it
// waits, with a countdown, for the opponent's launcher, and against a server bot it chooses the bot's
// launcher itself. The duel start state makes it and pops itself when it is gone; it closes itself.
class Gui_StartDuelInfo final : public Gui_WindowBase2 {
    BD_TYPE(Gui_StartDuelInfo, Gui_WindowBase2)

public:
    // Seconds: the range of the delay before a bot's launcher is chosen, the wait for the opponent, and
    // the time between knowing the opponent's launcher and closing.
    static constexpr float BOT_ROCKET_GEN_TIME_START = 2.0f;
    static constexpr float BOT_ROCKET_GEN_TIME_END = 6.0f;
    static constexpr float WAIT_GAMER_TIME = 30.0f;
    static constexpr float CLOSE_TIME = 1.5f;

    // One ball colour of a launcher: its icon and its chance in percent.
    class BallInfo final : public GuiExBase {
    public:
        using GuiExBase::Draw;
        // The icon at pos + offset and, unless disabled, the label at the same place.
        void Draw(float offsetX, float offsetY) override;
        std::unique_ptr<GuiExBase> Clone() const override;
        BallInfo Cloned() const;

        Vec2 pos{0, 0};
        GuiIcon icon;
        int procent = 0;
        bool disableProcentLabel = false;
        GuiExLabel procentLabel;
    };

    // --- Set on the template
    GuiExLabel playerLabel;
    GuiExLabel enemyLabel;
    // Each side's row position, icon rectangle and percent label.
    BallInfo playerReference;
    BallInfo enemyReference;
    // The widest a row of ball icons may be, and the gap between icons when the row fits.
    float maxAllWidth = 100;
    float maxOffset = 10;
    int overProcent = 50;
    Color overProcentColor{1, 0, 0, 1};
    // The scale of the likeliest colour's icon.
    float overProcentMaxScale = 1.5f;
    GuiIcon playerRocketIcon;
    GuiIcon enemyRocketIcon;
    GuiIcon separatorIcon;
    GuiExButton btnOk;
    Ref<JoyMapScroller> jMapScroller;
    std::string rocketShopPrefab;
    Ref<PriceLoadIndicator> spinner;
    // A ball's shadow.
    GuiIcon Shadow;

    // --- Run time
    Ref<Gui_RocketShop> rocketShop;
    std::vector<BallInfo> playerBalls;
    std::vector<BallInfo> enemyBalls;
    std::vector<GuiIcon> Pshadows;
    std::vector<GuiIcon> Eshadows;
    // The OK button is usable.
    bool enemyRocketNotWating = true;
    // The opponent's launcher has not been applied yet.
    bool enemyRocketIsEmpty = true;
    float waitGamerTimer = 0;
    float botRocketGenTimer = 0;
    float closeTimer = 0;

    // Ties the gamepad row cursor to the launcher strip's `cells` cells.
    void InitRocketsJoyRow(int cells);
    // The gamepad control "Press" went down on launcher cell `cell` in this frame.
    bool IsRocketRowPressed(int cell) const;

    void OnEscape() override { Return(); }
    // OK: the wait countdown stops, then Return().
    void OnEnterPressed() override;
    // In a network game waits for the opponent's launcher, otherwise closes.
    void Return();
    // Applies the launchers and destroys the window.
    void Close();
    // Chooses the bot's launcher into the connector's enemyRocket, for the colours of `ballMask`
    // (bit i = colour i); the form without a mask takes the roads' colours the enemy launcher accepts.
    void GenBotRocket();
    static void GenBotRocket(int ballMask);
    // A bot difficulty for a player rating: below 3 → 1..3, below 5 → 2..3, below 10 → 3..4, else 3..5.
    static int BotGenerateDifficulty(int rating);
    // Each spell the launcher strengthens (added factor above 1) is cast by some colour of `ballMask`.
    static bool IsBotRocketPlayable(const RocketParams& rocket, int ballMask);

    // The infos of one launcher's colours, likeliest first, arranged in the reference's row.
    std::vector<BallInfo> CreateBallInfos(const BallInfo& reference, const BallTypeCounts& btc) const;
    void ArrangeIcons(std::vector<BallInfo>& list, int minProcent, int maxProcent) const;

protected:
    void Start() override;
    void Update() override;
    void OnShowSlideComplete() override;
    void OnClientRect() override;
    void OnDestroy() override;

private:
    void Init();
    Routine WaitEnemyRocket();
    static bool NetworkGame();
    static void DrawSide(std::vector<BallInfo>& balls, std::vector<GuiIcon>& shadows);
    std::vector<GuiIcon> MakeShadows(const std::vector<BallInfo>& balls) const;

    // Real seconds the window has waited in a run without a window.
    float headlessWait_ = 0;
};

} // namespace bd
