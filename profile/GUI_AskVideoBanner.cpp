/*
 * Offers a prize for watching a video and pays it out when the video ends. Start picks the prize
 * and fills the count label; the yes button pauses the music and passes two outcome handlers to
 * BannersManager. The finished handler changes the profile, asks for a save and reports the event,
 * while the skipped one grants nothing. Both resume the music, request another video and close the
 * window.
 */
#include "profile/GUI_AskVideoBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/StarsDB.h"
#include "profile/AnalyticManager.h"
#include "profile/BONUS.h"
#include "profile/BannersManager.h"
#include "profile/PrizeFlyUp.h"
#include "profile/Profile.h"

namespace bd {

namespace {

const char* PrizeTypeName(GUI_AskVideoBanner::PrizeType type) {
    switch (type) {
    case GUI_AskVideoBanner::PrizeType::CRYSTALLS:
        return "CRYSTALLS";
    case GUI_AskVideoBanner::PrizeType::BONUS_SHIELD:
        return "BONUS_SHIELD";
    case GUI_AskVideoBanner::PrizeType::BONUS_LIFE:
        return "BONUS_LIFE";
    }
    return "UNKNOWN";
}

// An empty clip name means that no sound is set, so nothing is played.
void PlaySound(const std::string& clip) {
    if (!clip.empty()) SoundManager::Play(clip);
}

} // namespace

GUI_AskVideoBanner* GUI_AskVideoBanner::ShowWindow() {
    return ShowModal<GUI_AskVideoBanner>(kTemplate);
}

void GUI_AskVideoBanner::Start() {
    ChoosePrize();
    // ChoosePrize may have closed the window for want of crystals; the labels and the base Start
    // are then skipped.
    if (gameObject()->IsDestroying()) return;
    prizeCountLabel.text = "+" + std::to_string(prizeCount);
    prizeCountLabel.InitUpdate();
    messageLabel.InitUpdate();
    btnYes.InitUpdate();
    Gui_WindowBase2::Start();
    JoyManager::ScaleCurControlls(localScale);
}

void GUI_AskVideoBanner::ChoosePrize() {
    const Profile* p = Profile::current.get();
    // Without a profile the level counts as 1, which leads to the crystal prize.
    const int curLevel = p ? p->cur_level : 1;
    if (curLevel > SHIELD_LIFE_LEVEL) {
        // A draw of 50 or less gives the shield, a higher one the life bonus.
        prizeType = Random::Range(0, 100) <= 50 ? PrizeType::BONUS_SHIELD : PrizeType::BONUS_LIFE;
        prizeCount = 1;
    } else if (curLevel > SHIELD_LEVEL) {
        prizeType = PrizeType::BONUS_SHIELD;
        prizeCount = 1;
    } else {
        prizeType = PrizeType::CRYSTALLS;
        const GameManager* gm = GameManager::instance.get();
        const StarsDB* stars = gm ? gm->starsDB.get() : nullptr;
        // The reward is looked up by the static level, while the kind of prize above depends on
        // the profile's cur_level.
        const StarsDB::LevelStars* entry = stars ? stars->GetStars(level) : nullptr;
        // A tenth of the three-star reward, rounded down: 45 gives 4, and 9 gives 0, which closes
        // the window just as a missing entry does.
        prizeCount = entry ? entry->reward3Stars / 10 : 0;
        if (prizeCount == 0) Close();
    }
}

void GUI_AskVideoBanner::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    UpdateJoyClosePos();
    UpdateJoyControlPos("Yes", btnYes.buttonRect);
}

TexturePtr GUI_AskVideoBanner::IconOfPrize() const {
    switch (prizeType) {
    case PrizeType::CRYSTALLS:
        return crystallIcon;
    case PrizeType::BONUS_SHIELD:
        return shieldIcon;
    case PrizeType::BONUS_LIFE:
        return lifeIcon;
    }
    return nullptr;
}

void GUI_AskVideoBanner::OnClientRect() {
    if (TexturePtr icon = IconOfPrize()) GUI::DrawTexture(prizeIcon, icon);
    prizeCountLabel.Draw();
    messageLabel.Draw();
    btnYes.Draw();
    // The button and the joypad control "Yes" lead to the same start of the video.
    if (btnYes.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("Yes"))) {
        SoundManager::PauseMusic();
        BannersManager::PlayAVideo([this](const std::string& type) { OnVideoFinished(type); },
                                   [this] { OnVideoSkipped(); });
    }
}

// Grants the prize chosen in ChoosePrize, so prizeType and prizeCount must stay unchanged while
// the video runs. Without a profile the effect and the report still happen, but nothing is
// credited.
void GUI_AskVideoBanner::OnVideoFinished(const std::string& bannerType) {
    SoundManager::ResumeMusic();
    Profile* p = Profile::current.get();
    const SoundDB* sounds = SoundDB::instance;
    switch (prizeType) {
    case PrizeType::CRYSTALLS:
        ShowFlyUp(crystalldAddFX, crystallIcon);
        if (p) p->crystals += prizeCount;
        if (sounds) PlaySound(sounds->crystalsCollected);
        break;
    case PrizeType::BONUS_SHIELD:
        ShowFlyUp(shieldAddFX, shieldIcon);
        // The bonus is stored as a new total, so the present count is read first: 2 shields become
        // 3. The added 1 matches the prizeCount that ChoosePrize sets for bonuses.
        if (p)
            p->SetBonuses(static_cast<int>(BONUS::SHIELD),
                          p->GetBonuses(static_cast<int>(BONUS::SHIELD)) + 1);
        break;
    case PrizeType::BONUS_LIFE:
        ShowFlyUp(lifeAddFX, lifeIcon);
        if (p) p->SetBonuses(static_cast<int>(BONUS::LIFE), p->GetBonuses(static_cast<int>(BONUS::LIFE)) + 1);
        break;
    default:
        Log::Error(std::string("Not handled type: ") + PrizeTypeName(prizeType));
        break;
    }
    // Sets a flag on the game manager instead of saving here; it comes after the profile has been
    // changed, so the new prize is part of what gets saved.
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
    AnalyticManager::Analytics("ShowVideoFromMap", "Level=" + AnalyticManager::LevelText(level) +
                                                       ",Group=" + std::to_string(p ? p->splitGroup : 0) +
                                                       ",BannerType=" + bannerType);
    BannersManager::RequestVideo();
    Close();
}

void GUI_AskVideoBanner::ShowFlyUp(const std::string& effect, const TexturePtr& icon) {
    // An effect that is unset or has no template ends the method here, which also leaves out the
    // gift sound at its end.
    if (effect.empty() || !Resources::HasTemplate(effect)) return;
    const Camera* camera = Camera::main();
    Vec3 at{0, 0, 0};
    // One forward vector ahead of the camera, so that the effect is in view; with no camera it
    // stays at the world origin.
    if (camera) at = camera->transform().position() + camera->transform().forward();
    GameObject* fx = Resources::Instantiate(effect);
    if (!fx) return;
    fx->transform().SetPosition(at);
    // The window closes right after the grant, so the effect is a separate object that also
    // outlives a scene change.
    World::DontDestroyOnLoad(fx);
    if (PrizeFlyUp* flyUp = fx->GetComponent<PrizeFlyUp>()) {
        flyUp->text = "+" + std::to_string(prizeCount);
        // An icon already set on the effect's template wins over the one passed in.
        if (!flyUp->icon) flyUp->icon = icon;
    }
    if (const SoundDB* sounds = SoundDB::instance) PlaySound(sounds->getAllGifts);
}

void GUI_AskVideoBanner::OnVideoSkipped() {
    SoundManager::ResumeMusic();
    BannersManager::RequestVideo();
    Close();
}

// Declining this way runs neither video handler, so nothing is granted and no new video is
// requested.
void GUI_AskVideoBanner::OnEscape() {
    Close();
}

void GUI_AskVideoBanner::Close() {
    // Several paths lead here, among them ChoosePrize during Start, so a window already being
    // destroyed is not closed a second time.
    if (!gameObject()->IsDestroying()) CloseModal();
}

} // namespace bd
