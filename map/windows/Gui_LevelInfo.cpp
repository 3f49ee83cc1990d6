/*
 * Builds and draws the window of a duel level. Start prepares the styles, creates the hidden
 * records panel and runs Init, which obtains a LevelDesc and lets UpdateLevelInfo turn it into the
 * sprites and numbers that OnClientRect draws. When the slide-in ends, CenterLevelInfo either
 * places the pad controls or moves the window and the records panel side by side. The connection
 * callback only raises checkRecords; the GUI pass picks it up after Start has finished and asks
 * for the records.
 */
#include "map/windows/Gui_LevelInfo.h"

#include "duel/DuelComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "foundation/PremiumManager.h"
#include "level/AvatarsDB.h"
#include "level/LevelBlob.h"
#include "level/LevelsDB.h"
#include "map/windows/Gui_RecordsPanel.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/Internet.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "profile/shop/UpgradesDB.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/GUIExtension.h"
#include "screens/states/States.h"

#include <cmath>
#include <stdexcept>

namespace bd {

namespace {

Rect Moved(Rect r, float dx, float dy) {
    return Rect(r.x + dx, r.y + dy, r.width, r.height);
}

} // namespace

std::string Gui_LevelInfo::Format(const std::string& key, int value) {
    std::string text = LocDB::Get(key);
    const std::string number = std::to_string(value);
    // The search resumes behind the inserted number, so every placeholder is replaced and inserted
    // digits are not scanned again: "{0} of {0}" with 7 becomes "7 of 7".
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

// For example 1.5 becomes 2.5 and rounds to 2, 2.5 becomes 3.5 and rounds to 4, and -3 becomes -2
// and is raised to 0.
int Gui_LevelInfo::RoundEnemyValue(float value) {
    // nearbyint rounds halves to even in the default rounding mode.
    const int rounded = static_cast<int>(std::nearbyint(value + 1));
    return rounded < 0 ? 0 : rounded;
}

void Gui_LevelInfo::UpdateStrings() {
    Gui_BaseInfoWindow::UpdateStrings();
    // This appends, so it relies on the base call having set the header afresh; otherwise repeated
    // calls would pile up numbers.
    headerLocalizedString += " " + std::to_string(data_levelNum);
}

void Gui_LevelInfo::UpdateStyles() {
    Gui_BaseInfoWindow::UpdateStyles();
    numberStyle.UpdateStyle();
    starLabelStyle.UpdateStyle();
    enemyDesc.UpdateStyle();
    counterStyle.UpdateStyle();
}

void Gui_LevelInfo::Start() {
    numberStyle.Init();
    starLabelStyle.Init();
    counterStyle.Init();
    enemyDesc.Init();

    if (!recordsPanelPrefub.empty())
        if (GameObject* go = Resources::Instantiate(recordsPanelPrefub, &transform())) {
            // The panel stays inactive until CenterLevelInfo has given it a position; on the paths
            // where it is not shown it is never activated here.
            go->SetActive(false);
            if (auto* panel = go->GetComponent<Gui_RecordsPanel>()) {
                panel->parentWindow = Ref<Gui_WindowBase2>(this);
                panel->data_levelNum = data_levelNum;
                recordsPanel = Ref<Gui_RecordsPanel>(panel);
            }
        }

    Gui_BaseInfoWindow::Start();
    UpdateStrings();
    Init();
    // Init destroys the window when it finds no description, so stop before starting tweens or a
    // connection wait for it.
    if (IsDestroying()) return;

    const GameManager* gm = GameManager::instance.get();
    // Without a game manager the level counts as having no stars.
    starsForLevel = gm ? gm->GetStarsForCompletedLevel(data_levelNum) : 0;
    const StarsDB::LevelStars* entry = gm && gm->starsDB ? gm->starsDB->GetStars(data_levelNum) : nullptr;
    levelStars = entry ? *entry : StarsDB::LevelStars{};

    // The crystals pulse only with one or two stars earned. With none they are drawn still, and
    // with all three there are no crystals to draw.
    if (starsForLevel == 1 || starsForLevel == 2) {
        Tweens::ColorTo(
            TweenTarget(&crystallColor, this), [this] { return crystallColor; },
            [this](const Color& c) { crystallColor = c; }, endCrystallColor, crystalColorTime)
            ->SetEase(crystalEase)
            .SetLoops(-1, crystalLoopType)
            .SetRealTime();
        Tweens::FieldTo(TweenTarget(&curCrystallScale, this), &curCrystallScale, endCrystallScale,
                        crystalColorTime)
            ->SetEase(crystalEase)
            .SetLoops(-1, crystalLoopType)
            .SetRealTime();
    }

    if (Internet::inetExist && FBAlgoritm::IsSocailLoggedOk()) {
        // The answer may come after the window is gone, so the callbacks hold a Ref and test it
        // instead of capturing this.
        Ref<Gui_LevelInfo> self(this);
        RequestObject::WaitConnection(
            [self] {
                if (Gui_LevelInfo* w = self.get()) w->OnWaitingConnection();
            },
            [self] {
                if (Gui_LevelInfo* w = self.get()) w->OnFailConncetion();
            });
    }
    endInit = true;
}

void Gui_LevelInfo::Init() {
    std::optional<LevelDesc> desc;
    try {
        // GetLevelDesc throws when the blob's opponent has no avatar entry. Catching it here makes
        // that case end like a missing description: the window closes.
        desc = GetLevelDesc();
    } catch (const std::exception& e) {
        Log::Error(e.what(), this);
    }
    if (!desc) {
        World::Destroy(gameObject());
        return;
    }
    // Other level types leave guiPlayerLevels empty, which keeps the avatars and the whole of
    // DrawPlayerInfo off the window.
    if (desc->levelType != LEVEL_TYPE::DUEL) return;
    UpdateLevelInfo(*desc, DuelComponent::GetPlayerSpellFactors(), desc->enemySpellFactors.Clone());
}

std::optional<LevelDesc> Gui_LevelInfo::GetLevelDesc() {
    if (!data_levelBlob) {
        Log::Info("data_levelBlob=null");
        const GameManager* gm = GameManager::instance.get();
        const LevelDesc* desc = gm ? gm->GetLevelDesc(data_levelNum) : nullptr;
        if (!desc) return std::nullopt;
        // Returns a copy, so the caller does not depend on the table entry.
        return *desc;
    }
    const LevelBlob& blob = *data_levelBlob;
    LevelDesc desc;
    desc.playerAvatarName = blob.playerAvatarName;
    desc.enemyAvatarName = blob.enemyAvatarName;
    const AvatarsDB* avatars = Resources::LoadAsset<AvatarsDB>("AvatarsDB");
    const AvatarsDB::Avatar* enemy = nullptr;
    // The blob names only the opponent's frame; its description id comes from the first avatar
    // with that frame. A missing database ends in the same exception as a missing avatar.
    if (avatars)
        for (const AvatarsDB::Avatar& a : avatars->avatars)
            if (a.frameId == blob.enemyAvatarName) {
                enemy = &a;
                break;
            }
    if (!enemy) throw std::runtime_error("Not found Avatar: " + blob.enemyAvatarName);
    desc.enemyDescID = enemy->descID;
    const EditLevelParams& p = blob.levelPlayParams;
    desc.enemySpellFactors.attack = static_cast<float>(p.enemyAttack);
    desc.enemySpellFactors.powerup = static_cast<float>(p.enemyPowerup);
    desc.enemySpellFactors.life = static_cast<float>(p.enemyLife);
    desc.enemySpellFactors.shield = static_cast<float>(p.enemyShield);
    desc.enemySpellFactors.reflect = static_cast<float>(p.enemyReflect);
    desc.enemyStepsCount = p.enemyStepsCount;
    desc.enemyStartLife = p.enemyStartLife;
    desc.playerStepsCount = p.playerStepsCount;
    desc.levelName = blob.name;
    // A level from a blob is always described as a duel, so Init passes it on to UpdateLevelInfo.
    desc.levelType = LEVEL_TYPE::DUEL;
    return desc;
}

// Only the opponent's factors count; the player's arguments are ignored. A factor of 0 gives level
// 1 and a factor of 2 gives level 3.
std::array<int, Gui_LevelInfo::kRows>
Gui_LevelInfo::CalcEnemySpellLevels(const std::array<int, kRows>& /*playerLevels*/,
                                    const SpellFactors& /*playerSpellFactors*/,
                                    const SpellFactors& enemySpellFactors) {
    return {RoundEnemyValue(enemySpellFactors.attack), RoundEnemyValue(enemySpellFactors.powerup),
            RoundEnemyValue(enemySpellFactors.life), RoundEnemyValue(enemySpellFactors.shield),
            RoundEnemyValue(enemySpellFactors.reflect)};
}

void Gui_LevelInfo::UpdateLevelInfo(const LevelDesc& levelDesc, const SpellFactors& playerSpellFactors,
                                    const SpellFactors& enemySpellFactors) {
    const AvatarsDB* avatars = Resources::LoadAsset<AvatarsDB>("AvatarsDB");
    playerSprite.SetFrame(levelDesc.playerAvatarName);
    enemySprite.SetFrame(levelDesc.enemyAvatarName);
    if (avatars) {
        playerFone.SetFrame(avatars->GetFoneFrameByAvatarFrame(levelDesc.playerAvatarName));
        enemyFone.SetFrame(avatars->GetFoneFrameByAvatarFrame(levelDesc.enemyAvatarName));
    }

    const Profile* p = Profile::current.get();
    // The Add(1) below is applied to a clone, so the upgrades stored in the profile do not change.
    // Without a profile it starts from default levels.
    SpellLevels own = p ? p->currentShopUpgrades.Clone() : SpellLevels{};
    own.Add(1);
    // Both in the order attack, powerup, life, shield, reflect.
    const std::array<int, kRows> player{own.attackLevel, own.powerupLevel, own.lifeLevel, own.shieldLevel,
                                        own.reflectLevel};
    const std::array<int, kRows> enemy = CalcEnemySpellLevels(player, playerSpellFactors, enemySpellFactors);
    // The rows: attack, life, shield, powerup, reflect.
    constexpr int kRowOf[kRows] = {0, 2, 3, 1, 4};
    std::array<int, kRows> rowsPlayer{};
    for (int i = 0; i < kRows; ++i) {
        // Row i takes the spell at kRowOf[i]: levels 3, 1, 4, 2, 5 in spell order become 3, 4, 2,
        // 1, 5 in row order. skillType and skillIcons use the row order, so a change to it must be
        // made in all of them.
        rowsPlayer[i] = player[kRowOf[i]];
        guiEnemyLevels[i] = enemy[kRowOf[i]];
    }
    // Giving this optional a value is what turns on the drawing of the avatars and of
    // DrawPlayerInfo.
    guiPlayerLevels = rowsPlayer;

    const GameManager* gm = GameManager::instance.get();
    playerLife = gm ? gm->GetFullPlayerLife() : 0;
    enemyLife = levelDesc.enemyStartLife;
    enemyDesc.text = LocDB::Get(levelDesc.enemyDescID);
    // The life warning takes the place of the opponent's text when a level other than the
    // profile's current one is opened, outside the premium edition, and the shop parameter is not
    // zero.
    if (!PremiumManager::IsPremiumVersion() && p && data_levelNum != p->cur_level &&
        ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::REPLAY_LOOSE_LIFE) != 0) {
        enemyDesc.text = LocDB::Get("REPLAY_MINUS_LIFE");
        enemyDesc.color = replayColor;
    }
}

// Under the message window the window is still drawn, every control of it off.
void Gui_LevelInfo::OnGUI() {
    if (!States::message.is_current()) {
        Gui_BaseInfoWindow::OnGUI();
        return;
    }
    // These values are borrowed for one pass and put back below. Any path added in between must
    // also restore them, or the window would stay without its owner and its button after the
    // message closes.
    GameState* owner = parentState;
    const bool noButton = disableButton;
    parentState = nullptr;
    disableButton = true;
    GUI::enabled = false;
    Gui_BaseInfoWindow::OnGUI();
    GUI::enabled = true;
    parentState = owner;
    disableButton = noButton;
}

void Gui_LevelInfo::OnClientRect() {
    const GUIStyle& fone = GUIExtension::GameSkin()->GetStyle("FoneDark");
    GUI::Label(fone1Rect, GUIContent(), fone);
    GUI::Label(fone2Rect, GUIContent(), fone);

    Gui_BaseInfoWindow::OnClientRect();
    // This is the pass OnGUI runs under the message window: the button is painted in its disabled
    // look and its result is ignored.
    if (disableButton && !GUI::enabled) GUI::Button(buttonRect, buttonContent);

    // The table holds running totals, and each star shows only what it adds: totals of 10, 25 and
    // 45 give 10, 15 and 20.
    const int rewards[3] = {levelStars.reward1Stars, levelStars.reward2Stars - levelStars.reward1Stars,
                            levelStars.reward3Stars - levelStars.reward2Stars};
    const TexturePtr* pictures[3] = {&star1, &star2, &star3};
    for (int i = 0; i < 3; ++i) {
        const float k = static_cast<float>(i);
        DrawStarInfo(Moved(iconRect, starIconsOffset.x * k, starIconsOffset.y * k), *pictures[i], rewards[i],
                     starLabelStyle, i + 1);
    }

    // The avatars once the description named them.
    if (guiPlayerLevels) {
        playerFone.Draw(playerAvatarPos.x, playerAvatarPos.y);
        playerSprite.Draw(playerAvatarPos.x, playerAvatarPos.y);
        playerRamka.Draw(playerAvatarPos.x, playerAvatarPos.y);
        enemyFone.Draw(enemyAvatarPos.x, enemyAvatarPos.y);
        enemySprite.Draw(enemyAvatarPos.x, enemyAvatarPos.y);
        enemyRamka.Draw(enemyAvatarPos.x, enemyAvatarPos.y);
    }

    DrawPlayerInfo();
    if (battleIcon) GUI::DrawTexture(battleRect, battleIcon);

    // endInit is tested first, so a flag raised during Start is kept for a later pass. The
    // exchange reads and clears it in one step, so a raise from another thread is not lost between
    // the two.
    if (endInit && checkRecords.exchange(false)) CheckRecords();
}

void Gui_LevelInfo::DrawStarInfo(Rect place, const TexturePtr& picture, int num, TextStyle& style,
                                 int starNum) {
    // An earned star is just its picture. With two stars earned, places 1 and 2 stop here and
    // place 3 goes on to the empty star, its worth and the crystal.
    if (starsForLevel >= starNum) {
        if (picture) GUI::DrawTexture(place, picture);
        return;
    }
    if (starEmpty) GUI::DrawTexture(place, starEmpty);
    GUI::Label(Moved(starLabelRect, place.x, place.y), GUIContent(std::to_string(num)), style);
    if (!crystalIcon) return;
    const Rect r = Moved(crystalIconRect, place.x, place.y);
    const Vec2 c = r.center();
    const float s = curCrystallScale;
    // The GUI colour is shared by all drawing, so it is restored after the crystal; otherwise
    // everything drawn later would be tinted.
    const Color saved = GUI::color;
    GUI::color = crystallColor;
    // Scaled about its centre, so the pulse does not shift it: a crystal 20 wide centred at 100
    // spans 85 to 115 at scale 1.5.
    GUI::DrawTexture(Rect(c.x - r.width * s / 2, c.y - r.height * s / 2, r.width * s, r.height * s),
                     crystalIcon);
    GUI::color = saved;
}

void Gui_LevelInfo::DrawPlayerInfo() {
    if (!guiPlayerLevels) return;
    const GameManager* gm = GameManager::instance.get();
    const UpgradesDB* upgrades = gm ? gm->upgradesDB.get() : nullptr;
    for (int i = 0; i < kRows; ++i) {
        const float dy = skillOffset.y * static_cast<float>(i);
        const Rect playerIcon = Moved(skillIconsRect1, 0, dy);
        // The opponent's icons have their own base rectangle and are shifted by skillOffset.x as
        // well, while the level numbers of both columns start from firstSkillRect.
        const Rect enemyIcon = Moved(skillIconsRect2, skillOffset.x, dy);
        // One test serves both columns, so a spell the player has not unlocked hides the
        // opponent's level too. Without an upgrades database every row falls to the question
        // marks.
        if (upgrades && upgrades->IsUpgradeEnabled(skillType[i])) {
            if (skillIcons[i]) {
                GUI::DrawTexture(playerIcon, skillIcons[i]);
                GUI::DrawTexture(enemyIcon, skillIcons[i]);
            }
            GUI::Label(Moved(firstSkillRect, 0, dy), GUIContent(std::to_string((*guiPlayerLevels)[i])),
                       numberStyle);
            GUI::Label(Moved(firstSkillRect, skillOffset.x, dy),
                       GUIContent(std::to_string(guiEnemyLevels[i])), numberStyle);
        } else if (voprosIcon) {
            GUI::DrawTexture(Moved(voprosRect, playerIcon.x, playerIcon.y), voprosIcon);
            GUI::DrawTexture(Moved(voprosRect, enemyIcon.x, enemyIcon.y), voprosIcon);
        }
    }
    if (counterIcon) {
        GUI::DrawTexture(counterIconPlayerRect, counterIcon);
        GUI::DrawTexture(counterIconEnemyRect, counterIcon);
    }
    GUI::Label(counterPlayerRect, GUIContent(std::to_string(playerLife)), counterStyle);
    GUI::Label(counterEnemyRect, GUIContent(std::to_string(enemyLife)), counterStyle);
    enemyDesc.Draw();
}

void Gui_LevelInfo::OnShowSlideComplete() {
    Gui_BaseInfoWindow::OnShowSlideComplete();
    CenterLevelInfo();
}

void Gui_LevelInfo::CenterLevelInfo() {
    Gui_RecordsPanel* panel = recordsPanel.get();
    // Where the records panel is not to be shown, the window stays in place and only the pad
    // controls are positioned.
    if (Edition::Desktop() || PremiumManager::ShouldDisableSocialButtons() || !panel) {
        if (panel) panel->UpdateJoySkipButtons();
        UpdateJoyClosePos();
        const Rect client = clientArea();
        // buttonRect is measured inside the client area, so the area's origin is added.
        UpdateJoyControlPos("Ok", Rect(buttonRect.x + client.x, buttonRect.y + client.y, buttonRect.width,
                                       buttonRect.height));
        return;
    }
    // Centring comes first because the panel's position is copied from the result.
    CenterWindowRect();
    panel->needCenterRect = false;
    panel->windowRect.x = windowRect.x;
    panel->windowRect.y = windowRect.y + recordsWindowY;
    panel->gameObject()->SetActive(true);
    panel->backFoneColor = backFoneColor;
    // The backdrop colour was just handed to the panel; clearing the alpha here keeps the window
    // from laying a second one over it.
    backFoneColor.a = 0;
    // Both start at the same x and move half a panel width in opposite directions, ending edge to
    // edge. With x at 400 and a panel 300 wide, the window goes to 550 and the panel to 250, so
    // its right edge is at 550 as well.
    const float half = panel->windowRect.width / 2;
    Rect own = windowRect;
    own.x += half;
    Tweens::RectTo(TweenTarget(this), &windowRect, own, recordsPanelShiftTime)
        ->SetEase(recordsPanelShiftEaseType);
    Rect moved = panel->windowRect;
    moved.x -= half;
    // This count must be given back exactly once. recordsSliding_ remembers the debt, which
    // OnEndSlideRecords settles when the tween completes or when the window is destroyed first.
    ++globalSlideInProgress;
    recordsSliding_ = true;
    recordsTween_ = Tweens::RectTo(TweenTarget(panel), &panel->windowRect, moved, recordsPanelShiftTime);
    recordsTween_->SetEase(recordsPanelShiftEaseType).SetRealTime().OnComplete([this] {
        if (!IsDestroying()) OnEndSlideRecords();
    });
}

void Gui_LevelInfo::OnEndSlideRecords() {
    // Cleared at once, so a later OnDestroy does not lower the count a second time.
    recordsSliding_ = false;
    recordsTween_.reset();
    if (globalSlideInProgress > 0) --globalSlideInProgress;
}

void Gui_LevelInfo::CheckRecords() {
    Gui_RecordsPanel* panel = recordsPanel.get();
    // Records are requested only when the user list is present. The reply holds a Ref to the
    // panel, which may be gone by the time it arrives.
    if (States::select_level.users) {
        if (!panel) return;
        Ref<Gui_RecordsPanel> target(panel);
        Connector::instance()->GetLevelRecords(
            data_levelNum,
            [target](const std::vector<std::shared_ptr<EnemyInfo>>* gamers, int place, bool all) {
                if (Gui_RecordsPanel* p = target.get()) p->OnGetRecords(gamers, place, all);
            },
            false);
        return;
    }
    RequestObject::HideConnect = true;
    // With no user list no request is made, and the panel gets a null list right away, the same
    // answer as after a failed connection.
    if (panel) panel->OnGetRecords(nullptr, 0, false);
}

// Nothing but the atomic flag is touched here; the panel and the connector are left to the GUI
// pass.
void Gui_LevelInfo::OnWaitingConnection() {
    checkRecords = true;
}

void Gui_LevelInfo::OnFailConncetion() {
    // The null list tells the panel that no records will come.
    if (Gui_RecordsPanel* panel = recordsPanel.get()) panel->OnGetRecords(nullptr, 0, false);
}

void Gui_LevelInfo::OnDestroy() {
    Gui_BaseInfoWindow::OnDestroy();
    // Closing in mid-slide stops the tween, whose callback captures this window although its
    // target is the panel, and then releases the slide count that the callback would have
    // released.
    if (recordsSliding_) {
        if (recordsTween_) recordsTween_->Kill();
        OnEndSlideRecords();
    }
}

} // namespace bd
