/*
 * Draws the buttons and badges laid over the world map and carries out their presses. OnGUI runs
 * the base window first, then DrawOverlay, which sets the shared GUI skin, matrix, depth, enabled
 * flag and tint that the button methods rely on. Those methods anchor their rectangles to the
 * visible screen and pass a click or gamepad press on to the game states, the network code or the
 * shop. Badge numbers are not worked out while drawing but are stored beforehand by
 * UpdateButtonNumbers. The same code also places friends' avatars on level points and runs the
 * shop hint and the sale countdown.
 */
#include "map/world/Gui_SelectLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/ANCHOR.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMapSelectLevel.h"
#include "foundation/PremiumManager.h"
#include "foundation/SoundDB.h"
#include "foundation/Utils.h"
#include "map/world/Gui_SelectLevelParts.h"
#include "map/world/LevelPoint.h"
#include "net/EnemyInfo.h"
#include "net/FBHelper.h"
#include "net/Gui_Friends.h"
#include "net/Internet.h"
#include "net/PriceProcessor.h"
#include "net/RequestObject.h"
#include "profile/AnalyticManager.h"
#include "profile/Profile.h"
#include "profile/shop/ShopDB.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/states/States.h"
#include "tutorial/TutorialTooltip.h"

#include <algorithm>
#include <string>
#include <vector>

namespace bd {

using select_level_parts::PlaySound;

namespace {

// Right of the upgrade button's centre, GUI units.
constexpr float kUpgradeControlShift = 237;

// The picture on the sprite, at the size of the frame it showed.
bool StyledButton(const Rect& r, const GUIContent& content, const char* styleName) {
    // Without a skin, or when the skin lacks the style, the button falls back to the default look
    // and still works.
    GUISkin* skin = GUI::skin.get();
    const GUIStyle* style = skin ? skin->FindStyle(styleName) : nullptr;
    return style ? GUI::Button(r, content, *style) : GUI::Button(r, content);
}

// Worked out anew at each use, so the stored rectangles stay plain offsets from their corner.
Rect Anchored(ANCHOR anchor, const Rect& r) {
    return AspectKeeper::CalcActualAnchorRect(anchor, r);
}

} // namespace

// --- The overlay

void Gui_SelectLevel::ShowFriends() {
    State_SelectLevel& map = States::select_level;
    if (!map.users) return;
    const std::vector<std::shared_ptr<EnemyInfo>>& users = *map.users;
    // Bounds the search, since the list may hold fewer friends than one page. With an empty list
    // nobody waits and no window opens.
    const size_t n = std::min(users.size(), static_cast<size_t>(Gui_Friends::COUNT_GAMER_ON_PAGE));
    const bool someoneWaits =
        std::any_of(users.begin(), users.begin() + static_cast<std::ptrdiff_t>(n),
                    [](const std::shared_ptr<EnemyInfo>& u) { return u && !u->sendedLive; });
    if (someoneWaits) map.ShowFriends();
}

// Works in two passes because several friends may stand on one point. Clearing and placing in a
// single loop would let the second friend on a point remove the avatar just made for the first.
void Gui_SelectLevel::CreateAvatars() {
    State_SelectLevel& map = States::select_level;
    if (!map.users) return;
    const std::vector<std::shared_ptr<EnemyInfo>>& users = *map.users;
    // The avatars placed before go first, with their pictures.
    for (const std::shared_ptr<EnemyInfo>& user : users) {
        // Null is allowed here: otherwise a friend whose level is not on this map would land on
        // the map's last point.
        LevelPoint* point = user ? GetLevelPoint(user->level, true) : nullptr;
        GameObject* holder = point ? point->avatar.get() : nullptr;
        // A zero count means the point is already cleared, for example through an earlier friend
        // on the same level.
        if (!holder || point->countAvatars == 0) continue;
        for (Sprite* old : holder->GetComponentsInChildren<Sprite>(true)) {
            old->SetSprite(nullptr, 0);
            GameObject* go = old->gameObject();
            // The search covers the holder too. It must survive, as the new avatars are attached
            // to it.
            if (go == holder) continue;
            // Detached first, so the holder has lost this child before new avatars are added,
            // whenever the object itself goes.
            go->transform().SetParent(nullptr, true);
            World::Destroy(go);
        }
        point->countAvatars = 0;
    }
    // Tested only after the clearing, so without a usable template the old avatars are still gone.
    if (avatarPrefab.empty() || !Resources::HasTemplate(avatarPrefab)) return;
    if (!map.avatars) map.avatars.emplace();
    std::vector<TexturePtr>& pictures = *map.avatars;
    // Pictures are matched to friends by index, so the store needs at least one slot per friend.
    // It grows here but is never shortened.
    if (pictures.size() < users.size()) pictures.resize(users.size());
    const Profile* profile = Profile::current.get();
    const TexturePtr& fallback = RequestObject::avatarDefault;
    for (size_t i = 0; i < users.size(); ++i) {
        const EnemyInfo* user = users[i].get();
        LevelPoint* point = user ? GetLevelPoint(user->level, true) : nullptr;
        GameObject* holder = point ? point->avatar.get() : nullptr;
        if (!holder) continue;
        GameObject* avatar = Resources::Instantiate(avatarPrefab, &holder->transform());
        if (!avatar) continue;
        // Avatars on one point are stacked by the count so far: the first sits at zero, the second
        // at one avatarShift, the third at two. The count must therefore rise only after this
        // line.
        avatar->transform().SetLocalPosition(avatarShift * static_cast<float>(point->countAvatars));
        avatar->transform().SetLocalScale(Vec3{1, 1, 1});
        ++point->countAvatars;
        Sprite* sprite = avatar->GetComponentInChildren<Sprite>(true);
        TexturePtr& stored = pictures[i];
        // A stored default picture counts as missing, so it is requested again on the next call.
        // The comparison is by name.
        const bool missing = !stored || (fallback && stored->name == fallback->name);
        if (Internet::inetExist && missing) {
            // The picture's source depends on the profile's network: the friend's social id for
            // FB, a photo address otherwise.
            const bool fb = profile && profile->socialType == SOCIAL_TYPE::FB;
            const std::string& source = fb ? user->socialId : user->vkPhotoUrl;
            if (!source.empty())
                RequestObject::LoadAvatar(source, Ref<Sprite>(sprite), static_cast<int>(i),
                                          RequestObject::MapAvatars());
        }
        // Shows what is in the store now, or the default picture, so the avatar is not left blank
        // while a download runs.
        if (sprite) RequestObject::ShowOnSprite(*sprite, stored ? stored : fallback);
    }
}

void Gui_SelectLevel::SetUpgradeButtonPos() {
    JoyMapSelectLevel* joy = joyMap.get();
    JoyMap* buttons = joy ? joy->jmapGui.get() : nullptr;
    if (!buttons) return;
    // Taken from the same rectangle the button is drawn with. A centre of (100, 50) puts the
    // control at (337, 50). The position is computed per call, so it has to be set again if the
    // anchored rectangle moves.
    const Vec2 c = AnchoredUpgradeRect().center();
    buttons->SetGuiPosition("Upgrade", Vec2{c.x + kUpgradeControlShift, c.y});
}

void Gui_SelectLevel::UpdateButtonNumbers(int freshAch, int howToBuy) {
    freshAchievements = freshAch;
    upgradesToBuy = howToBuy;
    achievesCounter.Set(freshAch);
    upgradesCounter.Set(howToBuy);
    // Without a profile the letters badge keeps its previous number.
    if (const Profile* p = Profile::current.get()) giftCounter.Set(static_cast<int>(p->letters.size()));
    // The value -1 stands for the "!" badge instead of a number.
    shopCounter.Set(ShopDB::IsNewBundles() ? -1 : 0);
}

void Gui_SelectLevel::ShowBundlesShop() {
    Log::Info("Tut?");
    PlaySound(&SoundDB::buttonClick);
    AnalyticManager::Analytics("Bundles_Menu", "");
    States::buy_bundles.Show(false);
    // The hint is held even while still hidden, so opening the shop before it has appeared also
    // uses it up and marks the lesson as shown.
    if (shopTooltip) {
        RemoveShopTooltip();
        if (GameManager* gm = GameManager::instance.get()) gm->SetTutorialShowed(shopTutorialID);
    }
}

// Can be called repeatedly: once the reference is cleared, further calls do nothing and
// CheckShowShopTooltip returns early. It does not mark the lesson as shown; ShowBundlesShop does
// that itself.
void Gui_SelectLevel::RemoveShopTooltip() {
    if (TutorialTooltip* tip = shopTooltip.get()) World::Destroy(tip->gameObject());
    shopTooltip.reset();
}

void Gui_SelectLevel::CheckShowShopTooltip() {
    TutorialTooltip* tip = shopTooltip.get();
    if (!tip || tip->gameObject()->activeSelf()) return;
    const GameManager* gm = GameManager::instance.get();
    const Profile* p = Profile::current.get();
    const bool reached = p && p->cur_level >= shopTutorialShowLevel;
    const bool saleRuns = PriceProcessor::GetSaleMinutes() > FileTicks::zero();
    const bool firstTime = shopEnabled && reached && !(gm && gm->IsTutorialShowed(shopTutorialID));
    // One reason is enough to show the hint: the unseen lesson, a running sale once the level is
    // reached, or new bundles at any level. With shopTutorialShowLevel 5, cur_level 3 and no new
    // bundles, none holds and the hint is removed, so reaching level 5 later does not bring it
    // back on this screen.
    if (!firstTime && !(reached && saleRuns) && !ShopDB::IsNewBundles()) {
        RemoveShopTooltip();
        return;
    }
    // The sale text is put in before the hint becomes visible.
    if (saleRuns) {
        tip->label.locID = "SALE_WELCOME";
        tip->label.InitUpdate();
    }
    tip->gameObject()->SetActive(true);
}

void Gui_SelectLevel::SalesTimeUpdate() {
    // Despite the name this is a duration in file ticks, not a count of minutes.
    const FileTicks left = PriceProcessor::GetSaleMinutes();
    if (left > FileTicks::zero()) {
        salesTimeLabel.text = SaleTimeText(left);
        return;
    }
    // From here on DrawShopButton draws the new-bundles badge in place of the sale labels.
    shopSalesEnabled = false;
    RemoveShopTooltip();
}

std::string Gui_SelectLevel::SaleTimeText(FileTicks left) {
    // Fractions are cut off, so the last part-second of a sale reads 00:00:00 although
    // SalesTimeUpdate still treats the sale as running.
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    if (seconds <= 0) return GetStr(0) + ":" + GetStr(0) + ":" + GetStr(0);
    // For 93784 seconds, 26 hours leave 2 after the whole day is dropped, 1563 minutes leave 3,
    // and 4 seconds remain: "02:03:04".
    const int hours = static_cast<int>(seconds / 3600 % 24);
    const int minutes = static_cast<int>(seconds / 60 % 60);
    return GetStr(hours) + ":" + GetStr(minutes) + ":" + GetStr(static_cast<int>(seconds % 60));
}

std::string Gui_SelectLevel::GetStr(int num) {
    // Meant for numbers from 0 up: SaleTimeText passes 0 to 59, while -5 would come out as "0-5".
    return (num <= 9 ? "0" : "") + std::to_string(num);
}

const Rect& Gui_SelectLevel::UpgradeRect() const {
    return Edition::DesktopOrPremium() ? upgradeSteamBtnRect : upgradeBtnRect;
}

Rect Gui_SelectLevel::AnchoredUpgradeRect() const {
    return Anchored(ANCHOR::LEFT_TOP, UpgradeRect());
}

bool Gui_SelectLevel::IsOverlayDimmed() const {
    // The comparison is strict: with hideFrame 100, frame 99 is still dimmed and frame 100 is not.
    return !States::select_level.is_current() || Time::frameCount < hideFrame;
}

// Does not look at GUI::enabled, so callers must test it themselves, or a gamepad press would work
// on a dimmed overlay.
bool Gui_SelectLevel::ControlPressed(const char* control) const {
    JoyMapSelectLevel* joy = joyMap.get();
    JoyMap* buttons = joy ? joy->jmapGui.get() : nullptr;
    return buttons && buttons->IsControlPressed(control);
}

// Without internet: the network message and a new reachability test.
static void NetProblems() {
    States::message.Show("NET_PROBLEMS", "NET_INET_NOT_EXIST");
    Internet::TestConnection();
}

void Gui_SelectLevel::GUIAchievements(Rect rect) {
    const GameManager* gm = GameManager::instance.get();
    if (disableAchievements || Edition::Desktop() || (gm && gm->appleTV())) return;
    const bool wasEnabled = GUI::enabled;
    achieveBtn.buttonRect = Anchored(ANCHOR::LEFT_BOTTOM, rect);
    // No offset is passed because buttonRect is already anchored; the badge below takes the
    // button's corner as its offset instead.
    achieveBtn.Draw(0, 0);
    if (achieveBtn.lastPressed) {
        if (!Internet::inetExist) {
            NetProblems();
        } else if (const Profile* p = Profile::current.get(); p && p->noGpgs) {
            // With noGpgs set, the wish to see the achievements is noted in a flag before the
            // login starts; otherwise the window is opened directly.
            OrvanSocial::showAchievements = true;
            OrvanSocial::Login();
        } else {
            OrvanSocial::ShowAchievementUI();
        }
    }
    achievesCounter.Draw(achieveBtn.buttonRect.x, achieveBtn.buttonRect.y);
    // Put back so that nothing changed while drawing reaches the buttons drawn next.
    GUI::enabled = wasEnabled;
}

void Gui_SelectLevel::GUIRecords(Rect rect) {
    recordsBtn.buttonRect = Anchored(ANCHOR::LEFT_BOTTOM, rect);
    recordsBtn.Draw(0, 0);
    bool pressed = recordsBtn.lastPressed;
    if (!pressed && GUI::enabled && ControlPressed("Records")) {
        PlaySound(&SoundDB::buttonClick);
        pressed = true;
    }
    // The second test also drops a press reported by the button itself while the overlay is
    // dimmed.
    if (!pressed || !GUI::enabled) return;
    if (!Internet::inetExist) {
        NetProblems();
    } else if (const Profile* p = Profile::current.get(); p && p->noGpgs) {
        OrvanSocial::getScores = true;
        OrvanSocial::Login();
    } else {
        OrvanSocial::GetScores();
    }
}

void Gui_SelectLevel::DrawShopButton() {
    const Rect r = Anchored(ANCHOR::LEFT_TOP, shopBtnRect);
    // The button is drawn before the enabled test, so it stays visible while dimmed and only its
    // action is held back.
    const bool clicked = StyledButton(r, GUIContent(), "ButtonVertical");
    if (GUI::enabled && (clicked || ControlPressed("Shop"))) ShowBundlesShop();
    shopBtnIcon.Draw(r.x, r.y);
    if (shopSalesEnabled) {
        salesLabel.Draw(r.x, r.y);
        salesTimeLabel.Draw(r.x, r.y);
    } else {
        shopCounter.Draw(r.x, r.y);
    }
}

void Gui_SelectLevel::DrawLettersButton() {
    const Rect r = Anchored(ANCHOR::RIGHT_BOTTOM, mailBtnRect);
    const bool clicked = StyledButton(r, GUIContent(mailBtnIcon), "ButtonRight");
    if (GUI::enabled && (clicked || ControlPressed("Letters"))) {
        PlaySound(&SoundDB::buttonClick);
        States::select_level.ShowLetters(true);
        FreeCurLevelPoint(false);
    }
    // This number dates from the last UpdateButtonNumbers, whereas DrawOverlay checks for letters
    // on every draw.
    giftCounter.Draw(r.x, r.y);
}

void Gui_SelectLevel::DrawFriendsButton() {
    const Rect r = Anchored(ANCHOR::RIGHT_BOTTOM, friendsBtnRect);
    const bool clicked = StyledButton(r, GUIContent(friendsBtnIcon), "ButtonRight");
    if (!GUI::enabled || !(clicked || ControlPressed("Friends"))) return;
    PlaySound(&SoundDB::buttonClick);
    if (!Internet::inetExist) {
        NetProblems();
        return;
    }
    ShowFriends();
    // Sent for each press made with internet, even when ShowFriends finds nobody waiting and opens
    // no window.
    AnalyticManager::Analytics("Social_Send_Gift_Button",
                               "Level=" + Utils::GetLevelStr(GetMapCurrentLevel()));
}

void Gui_SelectLevel::DrawUpgradeButton() {
    const Rect r = AnchoredUpgradeRect();
    const bool clicked = StyledButton(r, upgradeBtnContent, "ButtonVertical");
    if (GUI::enabled && (clicked || ControlPressed("Upgrade"))) {
        PlaySound(&SoundDB::buttonClick);
        States::select_level.OpenUpgradesWindow();
        RemoveShopTooltip();
    }
    GUISkin* skin = GUI::skin.get();
    if (JoyManager::IsJoyConnected()) {
        if (const GUIStyle* tip = skin ? skin->FindStyle("UpgradeJoyBtip") : nullptr)
            GUI::Label(r, GUIContent("X"), *tip);
        else
            GUI::Label(r, GUIContent("X"));
    }
    ulmaIcon.Draw(r.x, r.y);
    if (vazelinIcon) {
        const float k = curCrystallIconScale;
        const Rect icon = vazelinIconRect;
        const float w = icon.width * k, h = icon.height * k;
        // Scales about the icon's centre. A 40 wide icon at x 10 with k = 2 becomes 80 wide at 10
        // + (40 - 80) / 2 = -10, so its middle stays at 30.
        const Rect scaled(r.x + icon.x + (icon.width - w) / 2, r.y + icon.y + (icon.height - h) / 2, w, h);
        const bool wasEnabled = GUI::enabled;
        const Color wasColor = GUI::color;
        // A scale other than 1 means the icon is being animated, so it is drawn at full brightness
        // even though the rest of the overlay may be dimmed.
        if (k != 1) {
            GUI::enabled = true;
            GUI::color = Color::White();
        }
        GUI::DrawTexture(scaled, vazelinIcon);
        GUI::enabled = wasEnabled;
        GUI::color = wasColor;
    }
    const Profile* p = Profile::current.get();
    const Rect count(r.x + vazelinRect.x, r.y + vazelinRect.y, vazelinRect.width, vazelinRect.height);
    const std::string text = std::to_string(p ? p->crystals : 0);
    if (const GUIStyle* countStyle = skin ? skin->FindStyle(vazelinStyle) : nullptr)
        GUI::Label(count, GUIContent(text), *countStyle);
    else
        GUI::Label(count, GUIContent(text));
    upgradesCounter.Draw(r.x, r.y);
}

void Gui_SelectLevel::DrawOverlay() {
    if (const GameManager* gm = GameManager::instance.get(); gm && gm->skin()) GUI::skin = gm->skin();
    GUI::matrix = AspectKeeper::guiMatrix;
    GUI::depth = guiDepth;
    const bool dimmed = IsOverlayDimmed();
    // Must be set before any button method runs: they read this flag to decide whether a press
    // counts. The GUI state set here is not restored at the end.
    GUI::enabled = !dimmed;
    GUI::color = dimmed ? hideColor : Color::White();
    const bool social = !PremiumManager::ShouldDisableSocialButtons();
    if (social) {
        GUIAchievements(achieveBtnRect);
        GUIRecords(recordsBtnRect);
    }
    if (shopEnabled) DrawShopButton();
    if (IsHaveLetters()) DrawLettersButton();
    if (!Edition::Desktop() && social) DrawFriendsButton();
    if (!isSpecialLevels()) DrawUpgradeButton();
}

void Gui_SelectLevel::OnGUI() {
    // The base window goes first because DrawOverlay leaves its own matrix, tint and enabled flag
    // behind.
    Gui_WindowBase2::OnGUI();
    DrawOverlay();
}

void Gui_SelectLevel::OnClientRect() {
    titleLabel.Draw();
    const bool wasEnabled = GUI::enabled;
    const Color wasColor = GUI::color;
    const bool dimmed = IsOverlayDimmed();
    // Combined with the incoming flag, so a window that is already disabled is not enabled again
    // here.
    GUI::enabled = wasEnabled && !dimmed;
    if (dimmed) GUI::color = hideColor;
    btnBack.Draw();
    GUI::enabled = wasEnabled;
    GUI::color = wasColor;
    // Handled only after the GUI state is restored, so leaving the map does not run with the
    // dimmed tint or a disabled GUI.
    if (btnBack.lastPressed) OnEscape();
}

} // namespace bd
