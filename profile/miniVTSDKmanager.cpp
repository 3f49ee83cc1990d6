#include "profile/miniVTSDKmanager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/BundleVerCode.h"

namespace bd {

void miniVTSDKmanager::Awake() {
    if (instance.alive()) return;
    instance = Ref<miniVTSDKmanager>(this);
    World::DontDestroyOnLoad(gameObject());
    propertiesReader.Init(xorKey, keyText);
}

void miniVTSDKmanager::OnDestroy() {
    if (instance == this) instance.reset();
}

std::string miniVTSDKmanager::GetProperties(const std::string& PropertyKey) const {
    if (serverProperties) {
        const auto it = serverProperties->find(PropertyKey);
        if (it != serverProperties->end()) return it->second;
    }
    return propertiesReader.Get(PropertyKey);
}

void miniVTSDKmanager::GetAllServerProperties() {
    serverProperties.reset();
    if (serverPropertiesService)
        serverPropertiesService(GAME_ID, STORE_ID, *this);
    else
        ServerPropertiesCB({}, true);
}

void miniVTSDKmanager::ServerPropertiesCB(const Properties& properties, bool hasError) {
    if (hasError) {
        Log::Error("==Get Properties 'failed'==");
        return;
    }
    serverProperties = properties;
}

bool miniVTSDKmanager::isGetedServerProperty() {
    return serverProperties && !serverProperties->empty();
}

void miniVTSDKmanager::GetPromo() {
    const BundleVerCode* ver = BundleVerCode::Instance();
    const std::string version = ver ? ver->buildVersion : std::string();
    if (promoService)
        promoService(PORT_ID, version, STORE_ID, *this);
    else
        PromoCB({});
}

void miniVTSDKmanager::PromoCB(const std::vector<PromoItem>& result) {
    if (result.empty()) return;
    promoItems.clear();
    for (const PromoItem& item : result)
        promoItems.push_back({item.id, item.text});
}

} // namespace bd
