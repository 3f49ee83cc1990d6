/*
 * Shows the result table of a two-player game and leads out of it. Start copies the counters held
 * by States::local_mp_Statistic into the labels once; OnClientRect then draws those labels on each
 * pass and looks at the duel's personages afresh to decide the winner marks. The buttons, the
 * gamepad and the cancel input all end in OnPressExit or OnReplayButton, which share left_, so the
 * first one to run decides where the player goes. Start gives the gamepad cursor to player one and
 * OnDestroy hands it back.
 */
#include "map/windows/Gui_LocalMPStatistic.h"

#include "duel/DuelComponent.h"
#include "duel/Personage.h"
#include "duel/StepProgress.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "level/PlayStats.h"
#include "net/Connector.h"
#include "profile/Profile.h"
#include "screens/states/States.h"

#include <cmath>
#include <cstdio>
#include <tuple>

namespace bd {

namespace {

void CursorTo(JoyManager::Player player) {
    if (JoyManager* joy = JoyManager::instance()) joy->SetCursorInst(player);
}

// Clears the localisation key first so that the label holds a plain number, and calls InitUpdate
// last so that it works on the new text.
void Show(GuiExLabel& label, int value) {
    label.locID.clear();
    label.text = std::to_string(value);
    label.InitUpdate();
}

// The shift is absolute but the size is a factor, so margins depend on the source size: with -10
// and 1.125, an avatar 160 wide gets a frame 180 wide, 10 beyond each side.
Rect Scaled(Rect r, float dx, float dy, float kw, float kh) {
    return Rect(r.x + dx, r.y + dy, r.width * kw, r.height * kh);
}

// A missing personage counts as not alive, so callers may pass a null pointer.
bool Alive(const Personage* p) {
    return p && p->rpg_params.life > 0;
}

} // namespace

// Rounding comes before the split, so the seconds part never shows 60: 59.5 becomes 60 and prints
// 01:00, while 62.5 goes to the even 62 and prints 01:02. Hours are not split off: 3725 prints
// 62:05.
std::string Gui_LocalMPStatistic::FormatGameTime(float seconds) {
    // nearbyint rounds halves to even in the default rounding mode.
    const long total = std::lround(std::nearbyint(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", total / 60, total % 60);
    return text;
}

void Gui_LocalMPStatistic::Start() {
    Gui_WindowBase2::Start();
    if (StepProgress* timer = StepProgress::instance.get()) timer->StopProgress();
    exitButton.InitUpdate();
    replayButton.InitUpdate();
    for (GuiExLabel* l :
         {&StatisticLabel, &TimeOfGameLabel, &CountShootLabel, &DamageLabel, &CountComboLabel,
          &LikeBallColorLabel, &GetBonusLabel, &DefenseLabel, &AmplifyLabel, &HealLabel, &ReflectLabel})
        l->InitUpdate();
    const State_LocalMPStatistic& s = States::local_mp_Statistic;
    Show(CountShootP1, s.CountShootP1);
    Show(CountShootP2, s.CountShootP2);
    Show(DamageP1, s.DamageP1);
    Show(DamageP2, s.DamageP2);
    Show(CountComboP1, s.CountComboP1);
    Show(CountComboP2, s.CountComboP2);
    Show(DefenseP1, s.DeffenseP1);
    Show(DefenseP2, s.DeffenseP2);
    Show(AmplifyP1, s.AmplifyP1);
    Show(AmplifyP2, s.AmplifyP2);
    Show(HealP1, s.HealP1);
    Show(HealP2, s.HealP2);
    Show(ReflectP1, s.ReflectDamageP1);
    Show(ReflectP2, s.ReflectDamageP2);
    // The favourite type 14 (colourless) has no picture: none is drawn.
    const auto picture = [this](int type) {
        return type >= 0 && type < static_cast<int>(LikeBallsAll.size())
                   ? LikeBallsAll[static_cast<size_t>(type)]
                   : nullptr;
    };
    // LikeBall never returns a negative index, so with all counters at zero picture 2 is shown,
    // not an empty place.
    LikeBallColorP1.texture = picture(LikeBall(s.BallStatisticP1));
    LikeBallColorP2.texture = picture(LikeBall(s.BallStatisticP2));
    // Must follow the InitUpdate loop above, because the time is added to the caption's text as it
    // stands then. Without PlayStats the caption stays alone.
    if (PlayStats::instance) TimeOfGameLabel.text += " " + FormatGameTime(PlayStats::instance->playTime);
    // A negative number (the social photo) shows the first avatar of the list.
    const auto avatar = [this](int number) -> TexturePtr {
        if (avatars.empty()) return nullptr;
        return avatars[number >= 0 && number < static_cast<int>(avatars.size()) ? static_cast<size_t>(number)
                                                                                : 0];
    };
    // Without a profile, player one falls back to avatar 0. Numbers past the end of the list do
    // the same: with 10 avatars, 9 is the last one shown as itself.
    const Profile* p = Profile::current.get();
    AvatarP1.texture = avatar(p ? p->avatarId : 0);
    AvatarP2.texture = avatar(Connector::instance()->enemyAvatarId);
    CursorTo(JoyManager::Player::ONE);
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_LocalMPStatistic::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    UpdateJoyClosePos();
    // The names must match those given to JoyManager::IsPressed in OnClientRect.
    UpdateJoyControlPos("Exit", exitButton.buttonRect);
    UpdateJoyControlPos("Replay", replayButton.buttonRect);
}

void Gui_LocalMPStatistic::OnDestroy() {
    Gui_WindowBase2::OnDestroy();
    CursorTo(JoyManager::Player::DEFAULT);
}

void Gui_LocalMPStatistic::Update() {
    Gui_WindowBase2::Update();
    // The cancel input is ignored while the window is closing or another state is in front, so it
    // cannot trigger a second change of state.
    if (IsDestroying() || (parentState && !parentState->is_current())) return;
    if (InputManager::IsUserCancel()) OnPressExit();
}

// Both players share the one pair of mark icons: their rectangles are rewritten for each avatar
// and must be drawn before the next call.
void Gui_LocalMPStatistic::DrawWinMarks(const GuiIcon& avatar) {
    const Rect r = avatar.rect;
    PipeWin.rect = Scaled(r, -105, -35, 2.2222223f, 1.18f);
    RamkaWin.rect = Scaled(r, -72, -51, 1.85f, 1.75f);
    PipeWin.Draw();
    RamkaWin.Draw();
}

void Gui_LocalMPStatistic::DrawRow(GuiExLabel& caption, GuiExLabel& p1, GuiExLabel& p2) {
    caption.Draw(offset.x, offset.y);
    // The value cells take their height from the caption, so only the caption's y positions a row;
    // the cells' own x is kept.
    p1.rect.y = caption.rect.y;
    p2.rect.y = caption.rect.y;
    p1.Draw(offset.x, offset.y);
    p2.Draw(offset.x, offset.y);
}

void Gui_LocalMPStatistic::OnClientRect() {
    // The marks are worked out anew on each pass. Without a duel, or with both players at zero
    // life, nobody is marked; with both alive, both are. They are drawn before the avatars, which
    // therefore lie on top.
    winMarkP1 = winMarkP2 = false;
    if (DuelComponent::instance) {
        const bool p1 = Alive(DuelComponent::GetPlayerInfo());
        const bool p2 = Alive(DuelComponent::GetEnemyInfo());
        if (p1 || p2) {
            winMarkP1 = p1;
            winMarkP2 = p2;
            if (p1) DrawWinMarks(AvatarP1);
            if (p2) DrawWinMarks(AvatarP2);
        }
    }
    for (auto [fone, face, frame] : {std::tuple{&FoneAvatarP1, &AvatarP1, &RamkaAvatarP1},
                                     std::tuple{&FoneAvatarP2, &AvatarP2, &RamkaAvatarP2}}) {
        fone->rect = face->rect;
        frame->rect = Scaled(face->rect, -10, -10, 1.125f, 1.125f);
        fone->Draw();
        face->Draw();
        frame->Draw();
    }
    StatisticLabel.Draw(offset.x, offset.y);
    TimeOfGameLabel.Draw(offset.x, offset.y);
    SeparatorLine.Draw(offset.x, offset.y);
    DrawRow(CountShootLabel, CountShootP1, CountShootP2);
    DrawRow(DamageLabel, DamageP1, DamageP2);
    DrawRow(CountComboLabel, CountComboP1, CountComboP2);
    LikeBallColorLabel.Draw(offset.x, offset.y);
    LikeBallColorP1.Draw(offset.x, offset.y);
    LikeBallColorP2.Draw(offset.x, offset.y);
    miniSeparatorLine.Draw(offset.x, offset.y);
    GetBonusLabel.Draw(offset.x, offset.y);
    DrawRow(DefenseLabel, DefenseP1, DefenseP2);
    DrawRow(AmplifyLabel, AmplifyP1, AmplifyP2);
    DrawRow(HealLabel, HealP1, HealP2);
    DrawRow(ReflectLabel, ReflectP1, ReflectP2);
    exitButton.Draw();
    if (exitButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Exit"))) {
        OnPressExit();
        // Returning here keeps Replay from being handled in the same pass as Exit.
        return;
    }
    replayButton.Draw();
    if (replayButton.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Replay"))) OnReplayButton();
}

void Gui_LocalMPStatistic::OnPressExit() {
    if (left_) return;
    left_ = true;
    States::main_menu.ChangeToThis();
}

void Gui_LocalMPStatistic::OnReplayButton() {
    if (left_) return;
    left_ = true;
    States::play_level.StartNetLevel(States::net_levels.level);
}

} // namespace bd
