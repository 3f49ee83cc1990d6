#include "content/GameManagerTemplate.h"

#include "content/AchievementTemplates.h"
#include "content/BallTemplates.h"
#include "content/GameEditorTemplate.h"
#include "content/GameSkin.h"
#include "content/JoyTemplates.h"
#include "content/LifeMoneyTemplate.h"
#include "content/LoadingScreenTemplate.h"
#include "content/art/AvatarArt.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/http/ReachabilityChecker.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "foundation/BuildData.h"
#include "foundation/GameManager.h"
#include "foundation/LocDB.h"
#include "foundation/SoundManager.h"
#include "foundation/VideoModeSupport.h"
#include "level/LevelsDB.h"
#include "level/StarsDB.h"
#include "net/Internet.h"
#include "net/RequestObject.h"
#include "profile/LifeMoney.h"
#include "profile/shop/ShopDB.h"
#include "profile/shop/UpgradesDB.h"
#include "road/Bonus.h"
#include "screens/gui/AspectKeeper.h"

#include <filesystem>
#include <string>

namespace bd {

namespace {

// A level table, when the assets hold it; the tables are authored with the levels.
template <class T> T* LoadTable(const std::string& name) {
    std::error_code ec;
    if (!std::filesystem::exists(Resources::AssetsRoot() + "/" + name + ".xml", ec)) {
        Log::Warning(name + " not found: the game runs without it");
        return nullptr;
    }
    return Resources::LoadAsset<T>(name);
}

// The dispatcher with its inactive spinner and its pictures: the placeholder of a friend whose picture
// has not come, the heroine for the game's own letters and a gift-giver for the map's gifts.
void AddRequestObject(GameObject& root) {
    AvatarArt::Register();
    auto picture = [](const std::string& name, const std::string& frame) {
        return std::make_shared<Texture>(name, AvatarArt::DrawPortrait(frame));
    };
    RequestObject::avatarDefault = picture("AvatarDefault", "AvatarDefault");
    GameObject* spinner = GameObject::Create("ConnectionProgress");
    spinner->transform().SetParent(&root.transform());
    spinner->SetActive(false);
    auto* requests = root.AddComponent<RequestObject>();
    requests->progress = spinner;
    requests->avatarUlma = picture("AvatarUlma", "Avatar_Mira");
    requests->avatarMark = picture("AvatarMark", "Avatar_Pebble");
}

} // namespace

GameObject* GameManagerTemplate::Build() {
    GameObject* root = GameObject::Create(kName);
    auto* gm = root->AddComponent<GameManager>();
    // The music plays from the source the object comes with; the sound manager adds its others.
    root->AddComponent<AudioSource>();
    root->AddComponent<SoundManager>();
    auto* video = root->AddComponent<VideoModeSupport>();
    // The one aspect keeper of the run lives as long as the game manager.
    root->AddComponent<AspectKeeper>();
    // The reachability checker before its watcher, which finds it when made; then the dispatcher of the
    // network layer's requests.
    root->AddComponent<ReachabilityChecker>();
    root->AddComponent<Internet>();
    AddRequestObject(*root);
    video->shtorkaTexture = GameSkin::Fone();
    // The gamepad navigator lives with the game and connects when a controller is plugged in.
    Resources::Instantiate(JoyTemplates::kManager, &root->transform());

    gm->buildData = Resources::LoadAsset<BuildData>("BuildData");
    gm->locDB = Resources::LoadAsset<LocDB>("LocDB");
    gm->videoMode = video;
    gm->lifeMoney = LifeMoneyTemplate::Build(*root);
    gm->levelsDB = LoadTable<LevelsDB>("LevelsDB");
    gm->starsDB = LoadTable<StarsDB>("StarsDB");
    gm->upgradesDB = LoadTable<UpgradesDB>("shop/UpgradesDB");
    // The shop's editor-set tables come with the template: a new profile takes its start gold from them.
    ShopDB::LoadEditorSet();
    gm->loadingProgress = LoadingScreenTemplate::kName;
    gm->gameSkin = GameSkin::Get();
    gm->foneTexture = GameSkin::Fone();
    gm->ballTemplate = BallTemplates::kBall;
    gm->blobShadow = BallTemplates::kBlobShadow;
    gm->spriteShadow = BallTemplates::kSpriteShadow;
    for (BONUS_TYPE kind : {BONUS_TYPE::COIN, BONUS_TYPE::COIN_SAPPHIRE, BONUS_TYPE::COIN_DIAMOND,
                            BONUS_TYPE::RADIUS_EXPLODE, BONUS_TYPE::TIME_BOMB})
        gm->bonusMeshes.push_back(BallTemplates::BonusPath(kind));
    // The black balls' glow: additive, and invisible until the level raises its power.
    auto glow = std::make_shared<Material>("BlackBallPower");
    glow->name = "BlackBallPower";
    glow->blend = BlendMode::Additive;
    glow->SetColor(Color{1, 1, 1, 0});
    gm->blackBallPowerMaterial = glow;
    gm->autoCatchCoinsPause = Vec2{2.5f, 4};
    // Last: it asks the game manager whether the editor is enabled.
    GameEditorTemplate::Build(*root);
    return root;
}

void GameManagerTemplate::Register() {
    BallTemplates::Register();
    LoadingScreenTemplate::Register();
    Resources::RegisterTemplate(kName, Build);
    Resources::RegisterTemplate(kAchievements,
                                [] { return AchievementTemplates::BuildManager(kAchievements); });
    AchievementTemplates::Register();
}

} // namespace bd
