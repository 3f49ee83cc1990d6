/*
 * Instance() stores, finds or builds the component, and OnDestroy lets go of it.
 */
#include "foundation/PremiumManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace bd {

PremiumManager* PremiumManager::Instance() {
    if (!_instance.alive()) _instance = Ref<PremiumManager>(World::FindObjectOfType<PremiumManager>());
    if (!_instance.alive()) {
        GameObject* go = GameObject::Create("PremiumManager");
        _instance = Ref<PremiumManager>(go->AddComponent<PremiumManager>());
        // Only a newly made instance empties the maps; one found in a scene leaves them alone.
        PremiumValuesDictionary.clear();
        InitializedPremiumValuesDictionary.clear();
        World::DontDestroyOnLoad(go);
    }
    return _instance.get();
}

bool PremiumManager::GetPremiumValue(std::string_view /*flagName*/) {
    return false;
}

void PremiumManager::OnDestroy() {
    // Destroying a duplicate leaves the stored reference in place.
    if (_instance == this) _instance.reset();
}

} // namespace bd
