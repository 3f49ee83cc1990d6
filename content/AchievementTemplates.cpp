#include "content/AchievementTemplates.h"

#include "content/art/AchievementArt.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serial/RecordType.h"
#include "engine/serial/Serial.h"
#include "profile/achievements/AchievementManager.h"

#include <string>
#include <vector>

namespace bd {

namespace {

// The manager template's editor-set values.
class ManagerData final : public Asset {
    BD_TYPE(ManagerData, Asset)

public:
    static const RecordType<ManagerData>& Fields() {
        static const RecordType<ManagerData> type("AchivementManager",
                                                  {
                                                      BD_FIELD(ManagerData, storeKey),
                                                      BD_FIELD(ManagerData, needCheck),
                                                      BD_FIELD(ManagerData, disableAchMngr),
                                                      BD_FIELD(ManagerData, showNewAchPrefab),
                                                      BD_FIELD(ManagerData, achievements),
                                                  });
        return type;
    }
    void Read(const pugi::xml_node& root) override { Serial::ReadFields(root, *this); }

    std::string storeKey;
    bool needCheck = true;
    bool disableAchMngr = false;
    std::string showNewAchPrefab;
    // Asset names of the achievements, in list order.
    std::vector<std::string> achievements;
};

} // namespace

GameObject* AchievementTemplates::BuildManager(const char* name) {
    // The achievements' icons are textures the assets name.
    AchievementArt::Register();
    GameObject* go = GameObject::Create(name);
    // Its fields are set before it wakes.
    go->SetActive(false);
    auto* manager = go->AddComponent<AchievementManager>();
    const ManagerData* data = Resources::LoadAsset<ManagerData>(kManagerData);
    if (!data) {
        go->SetActive(true);
        return go;
    }
    manager->storeKey = data->storeKey;
    manager->needCheck = data->needCheck;
    manager->disableAchMngr = data->disableAchMngr;
    manager->showNewAchPrefab = data->showNewAchPrefab;
    for (const std::string& assetName : data->achievements)
        manager->achievements.emplace_back(Resources::LoadAsset<Achievement>(assetName));
    go->SetActive(true);
    return go;
}

void AchievementTemplates::Register() {}

} // namespace bd
