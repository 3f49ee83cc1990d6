/*
 * Answers property lookups from the server's answer first and the local reader second, and keeps
 * the latest promo items. Awake must run before the reader is used, as it hands over the key.
 * Requests go to a replaceable service function that replies through the matching callback;
 * without one, the callback is called directly with an error or an empty list. The answers are
 * static and so outlive the component.
 */
#include "profile/miniVTSDKmanager.h"

#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "foundation/BundleVerCode.h"

#include <pugixml.hpp>

#include <charconv>

namespace bd {

void miniVTSDKmanager::Awake() {
    if (instance.alive()) return;
    instance = Ref<miniVTSDKmanager>(this);
    World::DontDestroyOnLoad(gameObject());
    // A key set on the template takes precedence; the asset is read when both parts are unset.
    if (xorKey == 0 && keyText.empty()) ReadServiceKeys();
    propertiesReader.Init(xorKey, keyText);
}

bool miniVTSDKmanager::ReadServiceKeys() {
    constexpr const char* kFile = "ServiceKeys.xml";
    const auto text = Files::Assets().ReadText(kFile, 4096);
    if (!text) {
        Log::Error("miniVTSDKmanager: no " + std::string(kFile) + ": the properties reader has no key");
        return false;
    }
    pugi::xml_document doc;
    // A failed parse gives a null node, whose children read as empty text, so the one check below
    // covers this case too.
    const pugi::xml_node root = doc.load_string(text->c_str()) ? doc.child("ServiceKeys") : pugi::xml_node();
    const std::string keyValue = root.child("xorKey").text().as_string();
    const std::string textValue = root.child("keyText").text().as_string();
    int key = 0;
    const auto [end, ec] = std::from_chars(keyValue.data(), keyValue.data() + keyValue.size(), key);
    // The end check refuses trailing characters such as "12abc"; the range check refuses 0,
    // negative numbers and 256.
    if (!root || ec != std::errc() || end != keyValue.data() + keyValue.size() || key <= 0 || key > 255 ||
        textValue.empty()) {
        Log::Error("miniVTSDKmanager: " + std::string(kFile) +
                   " is damaged: the properties reader has no key");
        return false;
    }
    // Assigned after all checks have passed, so a bad asset leaves both settings unset.
    xorKey = key;
    keyText = textValue;
    return true;
}

void miniVTSDKmanager::OnDestroy() {
    if (instance == this) instance.reset();
}

std::string miniVTSDKmanager::GetProperties(const std::string& PropertyKey) const {
    if (serverProperties) {
        const auto it = serverProperties->find(PropertyKey);
        // A server value wins even when it is empty. A key found in neither place gives an empty
        // string.
        if (it != serverProperties->end()) return it->second;
    }
    return propertiesReader.Get(PropertyKey);
}

void miniVTSDKmanager::GetAllServerProperties() {
    // Old answers are dropped before asking, so after an error lookups fall back to the reader.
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
    // An empty answer leaves the earlier items in place.
    if (result.empty()) return;
    promoItems.clear();
    for (const PromoItem& item : result)
        promoItems.push_back({item.id, item.text});
}

} // namespace bd
