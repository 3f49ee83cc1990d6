/*
 * Holds the joining player in front of the duel level until the connector reports a full
 * connection, then destroys the window and resumes the level. Start builds the opponent's plate
 * and begins the wait; from then on Update polls two shared flags, one to refresh the opponent and
 * one to close. While the countdown runs, Exit is drawn disabled; at zero OnClientRect accepts the
 * button or the gamepad, and PressExit leaves for the main menu.
 */
#include "net/Gui_NetGameWating.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMap.h"
#include "foundation/SoundButton.h"
#include "foundation/Utils.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/LoginManager.h"
#include "net/MakePlate.h"
#include "net/NetAvatarWindow.h"
#include "net/RatingWindow.h"
#include "screens/gui/PriceLoadIndicator.h"
#include "screens/states/States.h"

#include <cmath>
#include <string>

namespace bd {

void Gui_NetGameWating::Start() {
    Gui_WindowBase2::Start();
    connector = Connector::instance();
    if (connector->gameId > 0) States::play_level.SetPause();
    exitBtn.InitUpdate();
    labelHeart.InitUpdate();
    level = connector->levelNum;
    if (NetAvatarWindow* a = MakePlate<NetAvatarWindow>(avatarTemplate, gameObject())) {
        avatarEnemy = a;
        a->gamerNameStyle.fontSize = fontSize;
        a->gamerNameRect = enemyNameRect;
        a->Init();
        a->set_icon(waitAvatar);
        a->pos = avatarEnemyPos;
        a->gamerName.clear();
    }
    levelTexture = Utils::LoadLevelTexture(level);
    UpdateStrings();
    UpdateEnemy();
    waitTimer = WAIT_TIME;
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_NetGameWating::UpdateStrings() {
    Gui_WindowBase2::UpdateStrings();
    exitBtn.InitUpdate();
    if (NetAvatarWindow* a = avatarEnemy.get()) a->UpdateTextStyle();
}

void Gui_NetGameWating::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    UpdateJoyControlPos("Exit", exitBtn.buttonRect);
}

void Gui_NetGameWating::InitAvatar(NetAvatarWindow* plate, int avatarId, const TexturePtr& photo) {
    if (!plate) return;
    // The number comes from the server: one outside the list shows avatar 0.
    plate->ShowAvatar(avatars, avatarId, LoginManager::socialLogged ? photo : nullptr);
    plate->Init();
}

void Gui_NetGameWating::InitRating(RatingWindow* plate, float x, float y) {
    if (!plate) return;
    plate->pos = Vec2{x, y};
    plate->transform().SetParent(&transform());
    plate->Init();
}

void Gui_NetGameWating::UpdateEnemy() {
    // The rating plate is made on the first call, even with no opponent yet; if MakePlate yields
    // nothing, a later call tries again. OnClientRect leaves the plate undrawn until it is
    // initialised.
    if (!ratingEnemy) {
        if (RatingWindow* r = MakePlate<RatingWindow>(ratingTemplate, gameObject())) ratingEnemy = r;
    }
    NetAvatarWindow* a = avatarEnemy.get();
    const Connector* c = connector ? connector : Connector::instance();
    const EnemyInfo* enemy = c->enemyInfo.get();
    if (!enemy) {
        if (a) {
            a->set_icon(waitAvatar);
            a->gamerName.clear();
        }
        return;
    }
    RatingWindow* r = ratingEnemy.get();
    if (r) {
        r->score = enemy->score;
        r->rating = enemy->rating;
    }
    // The name is set first, so the text refresh that UpdateStrings passes on to the plate works
    // on the new name.
    if (a) a->gamerName = enemy->name;
    UpdateStrings();
    if (r) InitRating(r, ratingEnemyPos.x, ratingEnemyPos.y);
    InitAvatar(a, c->enemyAvatarId, FBHelper::instance()->enemyAvatar);
    lifeCount = enemy->lifeCount;
}

void Gui_NetGameWating::Return() {
    // Update and PressExit both end here; a second call on a window already being destroyed must
    // not resume the level twice.
    if (IsDestroying()) return;
    World::Destroy(gameObject());
    States::play_level.OnResume();
}

void Gui_NetGameWating::PressExit() {
    if (waitTimer > 0 || IsDestroying()) return;
    Return();
    // Set before the change of state, so the main menu finds it on entry.
    State_MainMenu::endOfMultiplayerGame = true;
    States::main_menu.ChangeToThis();
}

void Gui_NetGameWating::SetCloseButton(bool flag) {
    needCloseBtn = flag;
    for (JoyMap* map : gameObject()->GetComponentsInChildren<JoyMap>(true))
        map->SetSkipFlag("Close", !flag);
}

void Gui_NetGameWating::Update() {
    Gui_WindowBase2::Update();
    if (PriceLoadIndicator* s = spinner.get()) {
        s->Update(windowRect);
        s->gameObject()->SetActive(!showSlideInProgress);
    }
    if (States::net_create_game.updateEnemy) {
        States::net_create_game.updateEnemy = false;
        UpdateEnemy();
    }
    if (waitTimer > 0) {
        // Rounds to the nearest whole second: 19.6 left shows 20, 19.4 shows 19.
        if (PriceLoadIndicator* s = spinner.get())
            s->progressNumber.text = std::to_string(static_cast<int>(std::nearbyint(waitTimer)));
        waitTimer -= Time::unscaledDeltaTime;
        // Runs once per window: the timer is pinned to 0, so the outer test fails from the next
        // frame on. The gamepad's Exit stops being skipped as the button opens.
        if (waitTimer <= 0) {
            waitTimer = 0;
            for (JoyMap* map : gameObject()->GetComponentsInChildren<JoyMap>(true))
                map->SetSkipFlag("Exit", false);
        }
    }
    Connector* c = connector ? connector : Connector::instance();
    // The flag lives on the connector and outlives this window, so it is lowered here; left
    // raised, it would close the next waiting window at once.
    if (c->fullConnect) {
        c->fullConnect = false;
        Return();
    }
}

void Gui_NetGameWating::OnClientRect() {
    if (NetAvatarWindow* a = avatarEnemy.get()) a->Draw();
    if (RatingWindow* r = ratingEnemy.get(); r && r->inited) r->Draw();
    levelIcon.texture = levelTexture;
    levelIcon.rect = levelIconRect;
    levelIcon.Draw();
    levelIconRamka.Draw(levelIconRect.x, levelIconRect.y);
    iconHeart.Draw();
    labelHeart.Draw(std::to_string(lifeCount), Vec2{iconHeart.rect.x, iconHeart.rect.y});
    const bool wasEnabled = GUI::enabled;
    // The press test below repeats this condition, so neither the button nor the gamepad can
    // trigger Exit early. The shared GUI flag is put back right after the button is drawn.
    const bool open = waitTimer <= 0;
    GUI::enabled = wasEnabled && open;
    exitBtn.Draw();
    GUI::enabled = wasEnabled;
    if (open && (exitBtn.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Exit")))) PressExit();
}

} // namespace bd
