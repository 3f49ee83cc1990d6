/*
 * Slides a panel with the opponent's portrait, life and spell levels out from the upgrade window
 * and draws it with that window's textures and row layout. ShowBeside takes over the window's
 * place and look, activates the panel and moves the two apart until they stand centred as a pair.
 * Start launches WaitAvatar, which polls the shared avatar name and then loads the portrait and
 * numbers; OnClientRect draws nothing while that name is empty. OnDestroy clears the name, so the
 * next panel waits for a fresh one.
 */
#include "duel/gui/Gui_EnemyStatsPanel.h"

#include "duel/DuelComponent.h"
#include "duel/gui/Gui_GetUpgrades.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "foundation/Edition.h"
#include "level/AvatarsDB.h"
#include "screens/states/States.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace bd {

namespace {

Rect Moved(Rect r, Vec2 by) {
    return Rect(r.x + by.x, r.y + by.y, r.width, r.height);
}

// 2.5 gives 2, 3.5 gives 4 and -1 gives 0.
int LevelOf(float factor) {
    // nearbyint rounds half to even in the default rounding mode.
    const int level = static_cast<int>(std::nearbyint(factor));
    return level < 0 ? 0 : level;
}

} // namespace

void Gui_EnemyStatsPanel::ShowBeside(Gui_GetUpgrades& window) {
    windowRect.x = window.windowRect.x;
    windowRect.y = window.windowRect.y;
    // The panel stands as high as the window it goes with.
    windowRect.height = window.windowRect.height;
    forceUpdateTileFone = true;
    // The colour has to be copied before the next line clears the window's alpha, or the panel
    // would be transparent too. Afterwards only the panel's backdrop is visible.
    backFoneColor = window.backFoneColor;
    window.backFoneColor.a = 0;
    guiDepth = window.guiDepth + 1;
    parentState = window.parentState;
    const bool desktop = Edition::Desktop();
    if (desktop) {
        localScale = window.localScale;
        scaleAnchor = window.scaleAnchor;
        transform().SetLocalScale({localScale, localScale, 1});
    }
    // Activated after place, scale and depth are set, so the panel first appears at the window's
    // position and slides from there.
    gameObject()->SetActive(true);

    // Window at x 300 and 400 wide, panel 200 wide: the centre is 500, left is 200 and the window
    // goes to 400, so the pair spans 200 to 800 around the old centre. On desktop with a scale of
    // 0.8 the panel goes to 260 instead: drawn, it covers 280 to 440, just where the scaled window
    // begins.
    const float ww = window.windowRect.width, pw = windowRect.width;
    const float centre = window.windowRect.x + ww * 0.5f;
    const float left = centre - (ww + pw) * 0.5f;
    // Both are drawn scaled about their own centres: the panel closes the gap that leaves between them.
    const float panelX = left + (desktop ? (ww + pw) * 0.5f * (1 - localScale) : 0);
    const float windowX = left + pw;

    // Raised once for the pair; only the panel's tween lowers it, which is enough as both last
    // kSlideTime.
    ++globalSlideInProgress;
    Tweens::FieldTo<float>(TweenTarget(&window), &window.windowRect.x, windowX, kSlideTime)
        ->SetEase(Ease::InOutBounce)
        .SetRealTime();
    // The window may be gone when the slide ends, so it is reached through a Ref.
    Ref<Gui_GetUpgrades> owner(&window);
    Tweens::FieldTo<float>(TweenTarget(this), &windowRect.x, panelX, kSlideTime)
        ->SetEase(Ease::InOutBounce)
        .SetRealTime()
        .OnComplete([owner] {
            if (globalSlideInProgress > 0) --globalSlideInProgress;
            if (Gui_GetUpgrades* w = owner.get()) w->OnPairSlideComplete();
        });
}

void Gui_EnemyStatsPanel::FillLevels(float attack, float life, float shield, float powerup, float reflect) {
    // The -1 fills index 0, which the drawing loop skips; the order of the rest must match the
    // parent's rows, as icons and costs use the same index.
    dataSpellLevels = {
        -1, LevelOf(attack), LevelOf(life), LevelOf(shield), LevelOf(powerup), LevelOf(reflect)};
}

void Gui_EnemyStatsPanel::Start() {
    Gui_WindowBase2::Start();
    counterStyle.InitUpdate();
    localValue.InitUpdate();
    StartRoutine(WaitAvatar());
}

Routine Gui_EnemyStatsPanel::WaitAvatar() {
    // The name is set by the duel panel when the level has loaded, which may be after this panel
    // starts.
    while (States::get_upgrades.avatarName.empty())
        co_await NextFrame{};
    const std::string name = States::get_upgrades.avatarName;
    enemySprite.SetFrame(name);
    if (const AvatarsDB* db = Resources::LoadAsset<AvatarsDB>("AvatarsDB"))
        enemyFone.SetFrame(db->GetFoneFrameByAvatarFrame(name));
    // Read once; later changes to the duel's factors do not reach the panel by themselves.
    if (const DuelComponent* duel = DuelComponent::instance.get()) {
        enemyLife = duel->enemyStartLife;
        const SpellFactors& f = duel->enemySpellFactors;
        FillLevels(f.attack, f.life, f.shield, f.powerup, f.reflect);
    }
}

void Gui_EnemyStatsPanel::OnClientRect() {
    if (States::get_upgrades.avatarName.empty()) return;
    enemyFone.Draw(enemyAvatarPos.x, enemyAvatarPos.y);
    enemySprite.Draw(enemyAvatarPos.x, enemyAvatarPos.y);
    enemyRamka.Draw(enemyAvatarPos.x, enemyAvatarPos.y);
    if (counterIcon) GUI::DrawTexture(counterIconEnemyRect, counterIcon);
    GUI::Label(counterEnemyRect, GUIContent(std::to_string(enemyLife)), counterStyle);

    const Gui_GetUpgrades* parent = parentWindow.get();
    if (!parent) return;
    // The shorter list sets the limit, so before FillLevels has run an empty level list draws no
    // rows.
    const int rows =
        std::min(static_cast<int>(parent->spellTypes.size()), static_cast<int>(dataSpellLevels.size()));
    // With offsetNextRow at 41 the pitch is 40, so row 3 lies 80 below startPos.
    const float pitch = static_cast<float>(parent->offsetNextRow - 1);
    for (int i = 1; i < rows; ++i) {
        const Vec2 pos{startPos.x, startPos.y + static_cast<float>(i - 1) * pitch};
        if (i <= 4 && parent->separatorTexture)
            GUI::DrawTexture(
                Rect(pos.x + SeparatorOffset.x, pos.y + SeparatorOffset.y, SeparatorSize.x, SeparatorSize.y),
                parent->separatorTexture);
        // A cost of 0 shows question marks in place of the icon and level.
        if (parent->CostOf(i) == 0) {
            if (parent->questionTexture) {
                GUI::DrawTexture(Moved(parent->localQuestionRect1, pos), parent->questionTexture);
                GUI::DrawTexture(Moved(parent->localQuestionRect2, pos), parent->questionTexture);
            }
            continue;
        }
        const size_t row = static_cast<size_t>(i);
        if (row < parent->spellIcons.size() && parent->spellIcons[row])
            GUI::DrawTexture(Moved(parent->localSpellIconRect, pos), parent->spellIcons[row]);
        localValue.rect = parent->localValueRect;
        // Levels are stored from 0 and shown from 1: a factor of 2 reads "3".
        localValue.Draw(std::to_string(dataSpellLevels[row] + 1), pos);
    }
}

void Gui_EnemyStatsPanel::OnDestroy() {
    Gui_WindowBase2::OnDestroy();
    States::get_upgrades.avatarName.clear();
}

} // namespace bd
