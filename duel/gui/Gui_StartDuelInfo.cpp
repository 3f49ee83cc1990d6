/*
 * Shows both sides' ball shares and launchers before a duel and holds the start until the player
 * confirms or a timer runs out. Start sets up timers and the rocket shop, and Init builds the icon
 * rows from the launchers' filters. Confirming a local game closes the window at once; a network
 * game first waits until Connector's enemyRocket has a value, then runs closeTimer down in Update.
 * That optional is the shared signal: unset means the opponent's launcher isn't known yet, while
 * an empty string is a valid answer.
 */
#include "duel/gui/Gui_StartDuelInfo.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMapScroller.h"
#include "foundation/ReplayKitProcessor.h"
#include "foundation/SoundButton.h"
#include "foundation/TemplateSetSwitcher.h"
#include "level/BallTypeCounts.h"
#include "level/Rocket.h"
#include "level/RocketFilter.h"
#include "level/RocketManager.h"
#include "level/RocketParams.h"
#include "net/Connector.h"
#include "net/EnemyInfo.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_RocketShop.h"
#include "profile/shop/ShopDB.h"
#include "road/Ball.h"
#include "road/BallInfo.h"
#include "road/TrainManager.h"
#include "screens/gui/PriceLoadIndicator.h"
#include "screens/states/States.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bd {

namespace {

// Ball types serve as bit positions, so a value of 3 gives 8. A type's value has to stay below the
// width of int.
constexpr int Bit(BALL_TYPE t) {
    return 1 << static_cast<int>(t);
}

// The colours that cast each spell.
constexpr int kAttackColours = Bit(BALL_TYPE::COLOR3_RED) | Bit(BALL_TYPE::COLOR8_REDGREEN) |
                               Bit(BALL_TYPE::COLOR10_YELLOWRED) | Bit(BALL_TYPE::COLOR13_REDBLUE);
// A two-coloured ball belongs to the masks of both its colours: COLOR8_REDGREEN is in this one and
// in the attack mask.
constexpr int kLifeColours = Bit(BALL_TYPE::COLOR2_GREEN) | Bit(BALL_TYPE::COLOR8_REDGREEN) |
                             Bit(BALL_TYPE::COLOR12_GREENVIOLET) | Bit(BALL_TYPE::COLOR14_GREENYELLOW);
constexpr int kShieldColours = Bit(BALL_TYPE::COLOR1_BLUE) | Bit(BALL_TYPE::COLOR9_BLUEYELLOW) |
                               Bit(BALL_TYPE::COLOR11_VIOLETBLUE) | Bit(BALL_TYPE::COLOR13_REDBLUE);
constexpr int kReflectColours = Bit(BALL_TYPE::COLOR4_YELLOW) | Bit(BALL_TYPE::COLOR9_BLUEYELLOW) |
                                Bit(BALL_TYPE::COLOR10_YELLOWRED) | Bit(BALL_TYPE::COLOR14_GREENYELLOW);
constexpr int kPowerupColours =
    Bit(BALL_TYPE::COLOR5_VIOLET) | Bit(BALL_TYPE::COLOR11_VIOLETBLUE) | Bit(BALL_TYPE::COLOR12_GREENVIOLET);

// The shadow's corner lies this far up and left of its ball's position.
constexpr float kShadowInset = 25;

// True asks for the player's launcher and false for the opponent's. The result is null without a
// manager.
Rocket* SideRocket(bool player) {
    const RocketManager* manager = RocketManager::instance();
    return manager ? manager->GetRocket(player) : nullptr;
}

RocketFilter* FilterOf(Rocket* rocket) {
    if (!rocket) return nullptr;
    if (auto* f = rocket->gameObject()->GetComponent<RocketFilter>()) return f;
    return rocket->gameObject()->GetComponentInChildren<RocketFilter>(true);
}

} // namespace

// --- BallInfo -------------------------------------------------------------------------------------

void Gui_StartDuelInfo::BallInfo::Draw(float offsetX, float offsetY) {
    icon.Draw(pos.x + offsetX, pos.y + offsetY);
    if (!disableProcentLabel) procentLabel.Draw(pos.x + offsetX, pos.y + offsetY);
}

std::unique_ptr<GuiExBase> Gui_StartDuelInfo::BallInfo::Clone() const {
    return std::make_unique<BallInfo>(Cloned());
}

// Copies field by field, so a new field has to be added here or the icons made in CreateBallInfos
// will lack it. The label is copied through its own Cloned, the icon by assignment.
Gui_StartDuelInfo::BallInfo Gui_StartDuelInfo::BallInfo::Cloned() const {
    BallInfo c;
    c.pos = pos;
    c.procent = procent;
    c.disableProcentLabel = disableProcentLabel;
    c.icon = icon;
    c.procentLabel = procentLabel.Cloned();
    return c;
}

// --- Ball odds ------------------------------------------------------------------------------------

std::vector<Gui_StartDuelInfo::BallInfo> Gui_StartDuelInfo::CreateBallInfos(const BallInfo& reference,
                                                                            const BallTypeCounts& btc) const {
    std::vector<BallInfo> infos;
    const int total = btc.SumCounts();
    // No balls means no icons, and it also keeps the percentage below from dividing by zero.
    if (total <= 0) return infos;
    const GameManager* gm = GameManager::instance.get();
    int minProcent = 100, maxProcent = 0;
    for (size_t colour = 0; colour < btc.counts.size(); ++colour) {
        const int count = btc.counts[colour];
        if (count == 0) continue;
        BallInfo info = reference.Cloned();
        // The qualified name is needed because the nested BallInfo hides the one in the namespace.
        // Without a match the icon keeps the reference's texture.
        if (const bd::BallInfo* ball = gm ? gm->GetBall(static_cast<BALL_TYPE>(colour)) : nullptr)
            info.icon.texture = Resources::Load<Texture>(ball->iconBig);
        // Integer division rounds down: three colours with one ball each show 33% and add up to
        // 99, and 1 ball of 300 shows 0%.
        info.procent = count * 100 / total;
        info.procentLabel.text = std::to_string(info.procent) + "%";
        if (info.procent >= overProcent) info.procentLabel.color = overProcentColor;
        minProcent = std::min(minProcent, info.procent);
        maxProcent = std::max(maxProcent, info.procent);
        infos.push_back(std::move(info));
    }
    ArrangeIcons(infos, minProcent, maxProcent);
    return infos;
}

void Gui_StartDuelInfo::ArrangeIcons(std::vector<BallInfo>& list, int minProcent, int maxProcent) const {
    if (list.empty()) return;
    // The largest share ends up leftmost. The stable sort keeps equal shares in colour order.
    std::stable_sort(list.begin(), list.end(),
                     [](const BallInfo& a, const BallInfo& b) { return a.procent > b.procent; });
    // Every info is a clone of the reference: its position and icon rectangle are the reference's.
    const Vec2 refPos = list.front().pos;
    // Read before the loop scales the icons, so the spacing is based on the unscaled width.
    const float w = list.front().icon.rect.width;
    const float n = static_cast<float>(list.size());
    // Four icons of 60 with a maxOffset of 20 need 300. If maxAllWidth is 270, the gap shrinks to
    // (270 - 240) / 3 = 10, and at 210 it becomes -10, so the icons overlap. A single icon has no
    // gap to compute.
    float rowWidth = n * w + (n - 1) * maxOffset;
    float gap = maxOffset;
    if (rowWidth > maxAllWidth) {
        rowWidth = maxAllWidth;
        if (list.size() >= 2) gap = (maxAllWidth - n * w) / (n - 1);
    }
    // Centres the row on the middle of the reference slot: with refPos.x = 400, an icon width of
    // 60 and a row of 300, the first icon starts at 280.
    float x = refPos.x + w * 0.5f - rowWidth * 0.5f;
    for (BallInfo& info : list) {
        info.pos = Vec2{x, refPos.y};
        x += gap + w;
        // The smallest share keeps its size and the largest grows by overProcentMaxScale. With
        // shares of 10, 25 and 40 and a scale of 1.5 the factors are 1, 1.25 and 1.5. When all
        // shares are equal, t stays 0 and nothing is divided by zero.
        float t = 0;
        if (maxProcent > minProcent)
            t = std::clamp(static_cast<float>(info.procent - minProcent) /
                               static_cast<float>(maxProcent - minProcent),
                           0.0f, 1.0f);
        info.icon.rect = ExtensionMethods::ScaleFromCenter(info.icon.rect, 1 + (overProcentMaxScale - 1) * t);
    }
}

// Needs the positions ArrangeIcons has set. The result has the same order as `balls`, and DrawSide
// pairs the two by index. A shadow keeps the template's size even when its ball is enlarged.
std::vector<GuiIcon> Gui_StartDuelInfo::MakeShadows(const std::vector<BallInfo>& balls) const {
    std::vector<GuiIcon> shadows;
    for (const BallInfo& ball : balls) {
        GuiIcon shadow = Shadow;
        shadow.rect.x = ball.pos.x - kShadowInset;
        shadow.rect.y = ball.pos.y - kShadowInset;
        shadows.push_back(shadow);
    }
    return shadows;
}

// --- Start ----------------------------------------------------------------------------------------

bool Gui_StartDuelInfo::NetworkGame() {
    return Connector::instance()->gameId > 0;
}

void Gui_StartDuelInfo::Start() {
    Connector* net = Connector::instance();
    if (NetworkGame()) {
        States::play_level.SetPause();
        if (PriceLoadIndicator* s = spinner.get()) {
            s->gameObject()->SetActive(true);
            s->needProgressNumber = true;
        }
        // The bot's launcher arrives after a random delay. A timer at 0 is idle, because Update
        // only counts those above 0.
        if (net->botGame)
            botRocketGenTimer = Random::Range(BOT_ROCKET_GEN_TIME_START, BOT_ROCKET_GEN_TIME_END);
        waitGamerTimer = WAIT_GAMER_TIME;
    } else {
        if (PriceLoadIndicator* s = spinner.get()) s->gameObject()->SetActive(false);
        waitGamerTimer = 0;
    }

    // The opponent's launcher is drawn upside down in the same place.
    enemyRocketIcon.rect.y += enemyRocketIcon.rect.height;
    // The height is added to y before its sign changes: y = 100 with height 80 becomes y = 180
    // with height -80, which still covers 100 to 180. The other order would move the icon to 20.
    enemyRocketIcon.rect.height = -enemyRocketIcon.rect.height;

    if (ShopDB::IsAvaliableExtendedRockets() && !rocketShopPrefab.empty()) {
        if (GameObject* go = Resources::Instantiate(rocketShopPrefab)) {
            if (auto* shop = go->GetComponent<Gui_RocketShop>()) {
                // The shop gets a plain pointer back to this window, and OnDestroy destroys the
                // shop along with the window.
                shop->duelInfo = this;
                rocketShop = Ref<Gui_RocketShop>(shop);
            }
        }
    } else {
        // With no shop made, the offset is cleared before the window is centred again, and the
        // gamepad row starts with no cells.
        topCenterOffset = 0;
        CenterWindowRect();
        if (JoyMapScroller* rows = jMapScroller.get()) rows->Init(nullptr, 0);
    }
    UpdateJoyControlPos("Close", ExtensionMethods::Offset(btnOk.buttonRect, clientArea().x, clientArea().y));
    Gui_WindowBase2::Start();
    // Comes last because Init may destroy the window.
    Init();
}

void Gui_StartDuelInfo::Init() {
    RocketFilter* playerFilter = FilterOf(SideRocket(true));
    RocketFilter* enemyFilter = FilterOf(SideRocket(false));
    // The shares can't be worked out without both filters, so the window gives up before any icon
    // is built.
    if (!playerFilter || !enemyFilter) {
        World::Destroy(gameObject());
        return;
    }
    playerBalls = CreateBallInfos(playerReference, playerFilter->GetBallTypesCount());
    enemyBalls = CreateBallInfos(enemyReference, enemyFilter->GetBallTypesCount());
    Pshadows = MakeShadows(playerBalls);
    Eshadows = MakeShadows(enemyBalls);
    playerLabel.InitUpdate();
    enemyLabel.InitUpdate();
    btnOk.InitUpdate();
    // Works on the finished lists, after CreateBallInfos has set the texts and colours.
    for (std::vector<BallInfo>* side : {&playerBalls, &enemyBalls})
        for (BallInfo& ball : *side)
            ball.procentLabel.UpdateStyle();
}

void Gui_StartDuelInfo::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    // The controls are scaled after the slide, so the place given to "Close" in Start is set
    // again.
    JoyManager::ScaleCurControlls(localScale);
    UpdateJoyControlPos("Close", ExtensionMethods::Offset(btnOk.buttonRect, clientArea().x, clientArea().y));
}

void Gui_StartDuelInfo::InitRocketsJoyRow(int cells) {
    if (JoyMapScroller* rows = jMapScroller.get())
        rows->Init(rocketShop ? &rocketShop->scroller : nullptr, cells);
}

bool Gui_StartDuelInfo::IsRocketRowPressed(int cell) const {
    JoyMapScroller* rows = jMapScroller.get();
    return rows && rows->IsPressedRow("Press", cell);
}

// --- Frames ---------------------------------------------------------------------------------------

void Gui_StartDuelInfo::Update() {
    Gui_WindowBase2::Update();
    if (PriceLoadIndicator* s = spinner.get()) s->Update(windowRect);
    // Handles the cancel key only while the window has no close button, and only if its parent
    // state is current or it has none.
    if (!needCloseBtn && (!parentState || parentState->is_current()) && InputManager::IsUserCancel())
        OnEscape();

    // Unscaled time keeps these timers running while the level's time stands still.
    const float dt = Time::unscaledDeltaTime;
    if (botRocketGenTimer > 0) {
        botRocketGenTimer -= dt;
        if (botRocketGenTimer <= 0) GenBotRocket();
    }
    // Time counts only while the start state is on top. The shown number is rounded, not cut: 3.6
    // s left reads 4. Reaching 0 acts like a press of OK.
    if (waitGamerTimer > 0 && States::duel_start_info.is_current()) {
        waitGamerTimer -= dt;
        if (PriceLoadIndicator* s = spinner.get())
            s->progressNumber.text =
                std::to_string(static_cast<int>(std::nearbyint(std::max(waitGamerTimer, 0.0f))));
        if (waitGamerTimer <= 0) OnEnterPressed();
    }
    const Connector* net = Connector::instance();
    // enemyRocketIsEmpty makes this run once, when the answer arrives. An empty name, or one
    // ShopDB doesn't know, leaves the icon's texture as it was.
    if (net->enemyRocket && enemyRocketIsEmpty) {
        enemyRocketIsEmpty = false;
        if (PriceLoadIndicator* s = spinner.get()) s->gameObject()->SetActive(false);
        if (rocketShop && !net->enemyRocket->empty())
            if (const RocketParams* params = ShopDB::GetRocketParams(*net->enemyRocket))
                enemyRocketIcon.texture = params->iconTexture;
    }
    if (closeTimer > 0) {
        closeTimer -= dt;
        if (closeTimer <= 0) Close();
    }
    // A run without a window has no player to press OK.
    if (Application::isHeadless && !NetworkGame() && enemyRocketNotWating) {
        headlessWait_ += dt;
        if (headlessWait_ >= CLOSE_TIME) OnEnterPressed();
    }
}

void Gui_StartDuelInfo::DrawSide(std::vector<BallInfo>& balls, std::vector<GuiIcon>& shadows) {
    // Drawn from last to first, so the largest share, at index 0, lies on top where icons overlap.
    // For three balls the loop visits 2, 1, 0, and for an empty list nothing. Each shadow goes
    // just under its own ball.
    for (size_t i = balls.size(); i-- > 0;) {
        if (i < shadows.size()) shadows[i].Draw();
        balls[i].Draw();
    }
}

void Gui_StartDuelInfo::OnClientRect() {
    const bool wasEnabled = GUI::enabled;
    // OK is off while WaitEnemyRocket runs, which keeps a second wait from starting by button or
    // gamepad.
    GUI::enabled = wasEnabled && enemyRocketNotWating;
    btnOk.Draw();
    const bool ok =
        btnOk.lastPressed || (GUI::enabled && SoundButton::BtnSnd(JoyManager::IsPressed("Close")));
    GUI::enabled = wasEnabled;
    separatorIcon.Draw();
    playerRocketIcon.Draw();
    if (!NetworkGame() || !enemyRocketIsEmpty) enemyRocketIcon.Draw();
    DrawSide(playerBalls, Pshadows);
    DrawSide(enemyBalls, Eshadows);
    playerLabel.Draw();
    enemyLabel.Draw();
    // Acted on after all drawing, because in a local game this destroys the window.
    if (ok) OnEnterPressed();
}

// --- OK and closing -------------------------------------------------------------------------------

void Gui_StartDuelInfo::OnEnterPressed() {
    // Reached from OK, from the timeout and from a run without a window. Clearing the timer keeps
    // the timeout from starting a second wait.
    waitGamerTimer = 0;
    if (PriceLoadIndicator* s = spinner.get()) s->progressNumber.text.clear();
    Return();
}

void Gui_StartDuelInfo::Return() {
    if (NetworkGame())
        StartRoutine(WaitEnemyRocket());
    else
        Close();
}

Routine Gui_StartDuelInfo::WaitEnemyRocket() {
    enemyRocketNotWating = false;
    Connector* net = Connector::instance();
    // A bot has no other side to send to; its launcher comes from GenBotRocket instead.
    if (!net->botGame) net->SendRocket();
    if (Gui_RocketShop* shop = rocketShop.get()) shop->rocketEnabled = false;
    // Tests whether the optional holds a value, so an empty name ends the wait as well.
    while (!Connector::instance()->enemyRocket)
        co_await NextFrame{};
    // Leaves the opponent's launcher on screen for a moment. Update counts the time down and calls
    // Close.
    closeTimer = CLOSE_TIME;
}

void Gui_StartDuelInfo::Close() {
    const GameManager* gm = GameManager::instance.get();
    // With two players, both launchers are replaced by name, with an empty string for one that
    // isn't known. Otherwise the shop, if there is one, finishes its own choice.
    if (NetworkGame() || (gm && gm->LocalMP)) {
        const Profile* p = Profile::current.get();
        const Connector* net = Connector::instance();
        TemplateSetSwitcher::ReplaceDuelRockets(p ? p->GetCurRocket() : std::string(),
                                                net->enemyRocket.value_or(""));
    } else if (Gui_RocketShop* shop = rocketShop.get()) {
        shop->OnClose();
    }
    if (ReplayKitProcessor* recorder = ReplayKitProcessor::instance(); recorder && recorder->readyToRecord)
        recorder->StartRecording();
    World::Destroy(gameObject());
}

// The shop is created without a parent, so it wouldn't go away with this window's object.
void Gui_StartDuelInfo::OnDestroy() {
    Gui_WindowBase2::OnDestroy();
    // The play level resumes when the start state it paused under pops.
    if (Gui_RocketShop* shop = rocketShop.get()) World::Destroy(shop->gameObject());
}

// --- The bot's launcher ---------------------------------------------------------------------------

int Gui_StartDuelInfo::BotGenerateDifficulty(int rating) {
    // The upper bound is exclusive, so the ratings give 1 to 3, 2 to 3, 3 to 4 and 3 to 5. The
    // result is never 0, which GenBotRocket reads as not chosen yet.
    if (rating < 3) return Random::Range(1, 4);
    if (rating < 5) return Random::Range(2, 4);
    if (rating < 10) return Random::Range(3, 5);
    return Random::Range(3, 6);
}

bool Gui_StartDuelInfo::IsBotRocketPlayable(const RocketParams& rocket, int ballMask) {
    const SpellFactors& add = rocket.spellsAdd;
    const std::pair<float, int> needs[] = {{add.attack, kAttackColours},
                                           {add.life, kLifeColours},
                                           {add.shield, kShieldColours},
                                           {add.reflect, kReflectColours},
                                           {add.powerup, kPowerupColours}};
    // Each spell the launcher strengthens needs at least one ball colour that casts it. With an
    // attack factor of 1.2, a mask of plain green balls fails and one with red-green balls passes.
    // Factors up to 1 ask for nothing.
    for (const auto& [factor, colours] : needs)
        if (factor > 1 && (ballMask & colours) == 0) return false;
    return true;
}

void Gui_StartDuelInfo::GenBotRocket() {
    const TrainManager* trains = TrainManager::instance.get();
    int mask = trains ? trains->GetBallsMaskFromSpawners() : 0;
    // Only balls that the spawners supply and the opponent's filter lets through count as
    // playable.
    if (const Rocket* enemy = SideRocket(false)) mask = enemy->FilterBallMask(mask);
    GenBotRocket(mask);
}

void Gui_StartDuelInfo::GenBotRocket(int ballMask) {
    Connector* net = Connector::instance();
    // Set first, so that each return below leaves a valid answer, and the waiting code sees that
    // the bot has decided.
    net->enemyRocket = std::string();
    EnemyInfo* info = net->enemyInfo.get();
    int difficulty = info ? info->difficulty : 5;
    // A rolled difficulty is stored in the opponent's info, so later calls use the same one.
    if (difficulty == 0) {
        difficulty = BotGenerateDifficulty(info ? info->rating : 0);
        if (info) info->difficulty = difficulty;
    }
    std::vector<RocketParams*> extended;
    for (const Ref<RocketParams>& r : ShopDB::adwancedRockets)
        if (RocketParams* params = r.get()) extended.push_back(params);
    const int count = static_cast<int>(extended.size());
    // Difficulty 1 leaves a single draw, 0, which means no extended launcher. Difficulty 2 adds
    // the first in the list and 3 adds the second; above that each one can be drawn, so with 6
    // launchers the draw runs from 0 to 6. The order of the shop's list therefore matters.
    int draws = difficulty == 1 ? 1 : difficulty == 2 ? 2 : difficulty == 3 ? 3 : count + 1;
    // The draw never goes past the extended launchers.
    draws = std::min(draws, count + 1);
    const int a = Random::Range(0, draws);
    if (a == 0) return;
    const RocketParams* candidate = extended[static_cast<size_t>(a - 1)];
    // A launcher the balls can't serve is swapped for a random one from the whole list, whatever
    // the difficulty. After five failed checks the name stays empty.
    for (int tries = 0; tries < 5; ++tries) {
        if (IsBotRocketPlayable(*candidate, ballMask)) {
            net->enemyRocket = candidate->rocketName;
            return;
        }
        candidate = extended[static_cast<size_t>(Random::Range(0, count))];
    }
}

} // namespace bd
