/*
 * Sets up and draws the win window, decides when it may be left and cleans up after it. Start
 * fills the slots and labels and launches WndAnimation, whose last step calls ShowRecordsPanel to
 * bring in the records panel or unlock Ok. Meanwhile a connection check raises an atomic flag,
 * which OnClientRect turns into a profile save and then a records request. OnDestroy gives back
 * what an interrupted animation still holds: counts of the shared slide counter, the repeating
 * sound and the spawned objects.
 */
#include "map/windows/Gui_LevelWin.h"

#include "duel/DuelComponent.h"
#include "duel/gui/DuelPanelProgress.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/LocDB.h"
#include "foundation/PremiumManager.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/PlayStats.h"
#include "level/StarsDB.h"
#include "map/hud/StarsProgress.h"
#include "map/windows/Gui_RecordsPanel.h"
#include "map/world/SpecialLevels.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/Internet.h"
#include "net/RequestObject.h"
#include "profile/BonusNames.h"
#include "profile/Profile.h"
#include "profile/achievements/NewAchieveShower.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/states/States.h"

#include <string>

namespace bd {

namespace {} // namespace

void Gui_LevelWin::set_guiScore(int value) {
    guiScore_ = value;
    SetScores(value);
}

void Gui_LevelWin::SetScores(int s) {
    scoresLabel.text = LocDB::Get("SCORES_RECIVED") + ": " + std::to_string(s);
}

void Gui_LevelWin::set_guiCrystals(int value) {
    guiCrystals_ = value;
    totalLabel.text = std::to_string(value);
}

// An index outside 0 to 2 gives null, which ShowStar takes as nothing to show.
Gui_Star* Gui_LevelWin::GetStar(int index) {
    switch (index) {
    case 0:
        return &star1;
    case 1:
        return &star2;
    case 2:
        return &star3;
    default:
        return nullptr;
    }
}

void Gui_LevelWin::Start() {
    const bool noSocial = PremiumManager::ShouldDisableSocialButtons();
    if (GameObject* map = (noSocial ? JoyMapNoSocial : JoyMap).get()) map->SetActive(true);
    if (GameObject* other = (noSocial ? JoyMap : JoyMapNoSocial).get()) other->SetActive(false);
    isSpecial = SpecialLevels::IsSpecial(level_num);

    if (!recordsPanelPrefub.empty())
        if (GameObject* go = Resources::Instantiate(recordsPanelPrefub, &transform())) {
            // Stays inactive until ShowRecordsPanel, because IsEnabledExit reads an active panel
            // as permission to leave.
            go->SetActive(false);
            if (auto* panel = go->GetComponent<Gui_RecordsPanel>()) {
                panel->parentWindow = Ref<Gui_WindowBase2>(this);
                panel->data_levelNum = level_num;
                panel->winRecords = true;
                recordsPanel = Ref<Gui_RecordsPanel>(panel);
            }
        }
    starsProgress = Ref<StarsProgress>(World::FindObjectOfType<StarsProgress>());
    if (const DuelComponent* duel = DuelComponent::instance.get())
        if (const Gui_DuelPanel* panel = duel->guiPanel.get()) playerHealth = panel->playerGui.progressBar;

    turnCount.InitUpdate();
    turnLabel.InitUpdate();
    scoresLabel.InitUpdate();
    totalLabel.InitUpdate();
    closeBtn.InitUpdate();
    if (NewAchieveShower* shower = NewAchieveShower::instance.get()) shower->StopShow();
    set_guiScore(0);
    set_guiCrystals(0);

    // A width of zero means the native size has not been worked out yet, and the centring below
    // depends on it.
    if (AspectKeeper::actualNativeSize.x == 0) AspectKeeper::AdjustCameraAspect();
    // Centres the window: a native width of 1280 and a window 800 wide give x = 240.
    windowRect.x = (AspectKeeper::actualNativeSize.x - windowRect.width) / 2;
    windowRect.y = (AspectKeeper::actualNativeSize.y - windowRect.height) / 2;
    Gui_WindowBase2::Start();

    const GameManager* gm = GameManager::instance.get();
    const StarsDB::LevelStars* entry = gm && gm->starsDB ? gm->starsDB->GetStars(level_num) : nullptr;
    for (int i = 0; i < 3; ++i) {
        Gui_Star* star = GetStar(i);
        // Slots count from 0 but stars from 1, hence i + 1. A level without an entry shows 0
        // crystals in each slot.
        star->crystalsCount.text = std::to_string(entry ? entry->GetCrystalsForOneStar(i + 1) : 0);
        star->crystalsCount.InitUpdate();
        // With oldStarsCount at 2, slots 0 and 1 begin as OLD and slot 2 as CLOSED; ShowStar later
        // turns the slots it handles to NEW.
        star->state = i < oldStarsCount ? Gui_Star::STATE::OLD : Gui_Star::STATE::CLOSED;
    }
    MatchOverGuiCamera();
    // Comes last because the animation uses the bar, the health reference and the slot states
    // prepared above.
    StartRoutine(WndAnimation());
}

void Gui_LevelWin::OnShowSlideComplete() {
    UpdateJoyControlPos("Ok", CloseBtnInWindow());
    Gui_WindowBase2::OnShowSlideComplete();
    const bool social = FBAlgoritm::IsSocailLoggedOk() || Edition::Desktop();
    if (Internet::inetExist && social) {
        // The callbacks hold a Ref and check it again, since the window may be gone by the time
        // the connection answers.
        Ref<Gui_LevelWin> self(this);
        RequestObject::WaitConnection(
            [self] {
                if (Gui_LevelWin* w = self.get()) w->SaveUserInfo();
            },
            [self] {
                if (Gui_LevelWin* w = self.get()) w->FailConnection();
            });
    }
    // Opens the networking part of OnClientRect, which does nothing before the window has finished
    // sliding in.
    endInit = true;
    if (Edition::Desktop()) {
        if (Gui_RecordsPanel* panel = recordsPanel.get()) panel->UpdateJoySkipButtons();
        UpdateJoyControlPos("Close", CloseBtnInWindow());
        UpdateJoyControlPos("Ok", CloseBtnInWindow());
    }
}

Rect Gui_LevelWin::CloseBtnInWindow() const {
    const Rect client = clientArea();
    const Rect& r = closeBtn.buttonRect;
    // Shifts the button by the client area's origin: a button at (10, 5) in a client area at (20,
    // 60) gives (30, 65).
    return Rect(r.x + client.x, r.y + client.y, r.width, r.height);
}

void Gui_LevelWin::SaveUserInfo() {
    saveUserInfo = true;
}

void Gui_LevelWin::FailConnection() {
    if (Gui_RecordsPanel* panel = recordsPanel.get()) panel->OnGetRecords(nullptr, 0, false);
}

bool Gui_LevelWin::IsEnabledExit() const {
    const Gui_RecordsPanel* panel = recordsPanel.get();
    // An active panel is enough for the cancel key, while the Ok press in OnClientRect asks for
    // enableOk as well.
    if (panel && panel->gameObject()->activeSelf()) return true;
    if (isSpecial && enableOk) return true;
    if (Edition::DesktopOrPremium()) return enableOk;
    return false;
}

void Gui_LevelWin::OnEscape() {
    // Cancel from Update and Ok from OnClientRect both lead here; the latch lets only the first
    // one change the state.
    if (left_) return;
    left_ = true;
    Log::Info("exit from winWindow");
    State_SelectLevel& map = States::select_level;
    if (!map.needReloadMap) {
        States::level_result.OnReturnFromLevelWin(false);
        return;
    }
    map.ResetShowFlags();
    map.ChangeToThis();
}

void Gui_LevelWin::MatchOverGuiCamera() {
    OverGUICamera* over = overGUICamera.get();
    Camera* camera = over ? over->GetComponent<Camera>() : nullptr;
    const Camera* main = Camera::main();
    if (!camera || !main || camera == main) return;
    // With equal size and position a world point falls on the same screen spot in both cameras, so
    // objects moved to the over-GUI layer do not appear to jump.
    camera->orthographicSize = main->orthographicSize;
    camera->transform().SetPosition(main->transform().position());
}

void Gui_LevelWin::Update() {
    // Runs before the state check, so the cameras stay matched even while another state is
    // current.
    MatchOverGuiCamera();
    if (parentState && !parentState->is_current()) return;
    if (IsEnabledExit() && InputManager::IsUserCancel()) OnEscape();
}

// The score and turn lines stand above the client area, beside the header.
void Gui_LevelWin::OnWindow() {
    Gui_WindowBase2::OnWindow();
    scoresLabel.Draw();
    turnLabel.Draw();
    turnCount.Draw();
}

void Gui_LevelWin::OnClientRect() {
    // GUI::enabled is shared by all drawing, so it is changed for the close button alone and then
    // put back.
    const bool saved = GUI::enabled;
    GUI::enabled = IsEnabledExit();
    closeBtn.Draw();
    if ((closeBtn.lastPressed || SoundButton::BtnSnd(GUI::enabled && JoyManager::IsPressed("Ok"))) &&
        enableOk)
        OnEscape();
    GUI::enabled = saved;

    separator1.Draw();
    separator2.Draw();
    totalIcon.Draw();
    totalLabel.Draw();
    star1.Draw();
    star2.Draw();
    star3.Draw();
    if (!endInit) return;

    // Picks up the flag set at the end of an earlier call, so the records are requested only after
    // SaveUserInfo has been called. Clearing it first gives one request per save.
    if (checkRecords) {
        checkRecords = false;
        Gui_RecordsPanel* panel = recordsPanel.get();
        if (!States::select_level.users) {
            if (panel) panel->OnGetRecords(nullptr, 0, false);
        } else if (panel) {
            // The reply may come after the panel is destroyed, so the callback holds a Ref to it
            // instead of a bare pointer.
            Ref<Gui_RecordsPanel> target(panel);
            Connector::instance()->GetLevelRecords(
                level_num,
                [target](const std::vector<std::shared_ptr<EnemyInfo>>* gamers, int place, bool all) {
                    if (Gui_RecordsPanel* p = target.get()) p->OnGetRecords(gamers, place, all);
                },
                false);
        }
    }
    // Reads and clears the flag in one step, so a callback raising it on another thread at that
    // moment is not lost.
    if (saveUserInfo.exchange(false)) {
        if (const Profile* p = Profile::current.get()) Connector::instance()->SaveUserInfo(p->userId);
        checkRecords = true;
    }
}

void Gui_LevelWin::DrawBonusStats() {
    const Mat4 saved = GUI::matrix;
    // Everything in the overlay is enlarged by half: the button 140 wide is drawn 210 wide.
    GUI::matrix = saved * Mat4::Scale(Vec3{1.5f, 1.5f, 1});
    GUILayout::BeginArea(Rect(5, 20, 300, 300));
    if (GUILayout::Button("BONUS USE STATS", {GUILayout::Width(140)})) showBonusStats = !showBonusStats;
    if (showBonusStats)
        if (const PlayStats* stats = PlayStats::instance)
            for (int b = static_cast<int>(BONUS::ADD_STEP); b <= static_cast<int>(BONUS::PLUS_ONE_TO_ALL);
                 ++b) {
                // The stats list may be shorter than the enum range; bonuses beyond its end count
                // as 0.
                const int used = b < static_cast<int>(stats->bonusStats.size()) ? stats->bonusStats[b] : 0;
                GUILayout::Label(std::string(EnumTableOf(BONUS{}).Name(static_cast<BONUS>(b))) + " : " +
                                 std::to_string(used));
            }
    GUILayout::EndArea();
    GUI::matrix = saved;
}

void Gui_LevelWin::ShowRecordsPanel() {
    Gui_RecordsPanel* panel = recordsPanel.get();
    if (isSpecial || Edition::Desktop() || PremiumManager::ShouldDisableSocialButtons() || !panel) {
        enableOk = true;
        return;
    }
    panel->needCenterRect = false;
    panel->gameObject()->SetActive(true);
    // The panel starts on the window's own corner, so the two slide apart from one place.
    panel->windowRect.x = windowRect.x;
    panel->windowRect.y = windowRect.y;
    panel->backFoneColor = backFoneColor;
    // The panel takes over the backdrop colour, so the window's own becomes transparent. The copy
    // above has to come first, or the panel would receive alpha 0 too.
    backFoneColor.a = 0;
    const float w = windowRect.width;
    const float x = windowRect.x;
    const float p = panel->windowRect.width;
    // Left edge of window and panel taken as one block around the window's old centre. With x =
    // 340, w = 600 and p = 400, left is 140: the panel ends at 140 to 540 and the window at 540 to
    // 1140, still centred on 640.
    const float left = x + w / 2 - (w + p) / 2;
    Rect own = windowRect;
    own.x += left + p - x;
    Tweens::RectTo(TweenTarget(this), &windowRect, own, recordsPanelShiftTime)
        ->SetEase(recordsPanelShiftEaseType);
    Rect moved = panel->windowRect;
    moved.x += left - x;
    recordsTween_ = Tweens::RectTo(TweenTarget(panel), &panel->windowRect, moved, recordsPanelShiftTime);
    recordsTween_->SetEase(recordsPanelShiftEaseType).SetRealTime().OnComplete([this] {
        if (!IsDestroying()) OnEndSlideRecords();
    });
    // The count is owed until OnEndSlideRecords; recordsSliding_ remembers this, so OnDestroy can
    // settle it if the slide is cut short.
    ++globalSlideInProgress;
    recordsSliding_ = true;
}

void Gui_LevelWin::OnEndSlideRecords() {
    recordsSliding_ = false;
    recordsTween_.reset();
    // The window has moved by now, so the joystick position of Ok is set again.
    UpdateJoyControlPos("Ok", CloseBtnInWindow());
    if (globalSlideInProgress > 0) --globalSlideInProgress;
}

void Gui_LevelWin::OnDestroy() {
    Gui_WindowBase2::OnDestroy();
    if (recordsSliding_) {
        // Killed before OnEndSlideRecords, which drops the tween pointer; otherwise the tween
        // could go on writing to the panel's rectangle.
        if (recordsTween_) recordsTween_->Kill();
        OnEndSlideRecords();
    }
    // True only if the window goes away before WndAnimation has returned its count. Whichever side
    // clears the flag gives the count back, so it is returned once.
    if (holdsSlide_) {
        holdsSlide_ = false;
        if (globalSlideInProgress > 0) --globalSlideInProgress;
    }
    SoundManager::StopRepeat(scoreSoundHandle);
    scoreSoundHandle = {};
    // ShowStar detaches these stars from the bar, so they have no parent to take them away. Stars
    // that have already landed are still listed, but their Refs are empty.
    for (const Ref<GameObject>& star : flying_)
        if (GameObject* go = star.get()) World::Destroy(go);
    flying_.clear();
    if (GameObject* fx = scoreParticles.get()) World::Destroy(fx);
    if (Gui_RecordsPanel* panel = recordsPanel.get()) World::Destroy(panel->gameObject());
}

} // namespace bd
