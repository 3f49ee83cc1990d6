#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bd {

// A promotion offered by the maker's service.
struct PromoItem {
    std::string id;
    std::string text;
    bool operator==(const PromoItem&) const = default;
};

// The properties reader: values stored on the device, read with the key it was set up with.
struct VTPropertiesReader {
    int xorKey = 0;
    std::string keyText;
    std::map<std::string, std::string> stored;
    bool initialised = false;
    void Init(int key, const std::string& text) {
        xorKey = key;
        keyText = text;
        initialised = true;
    }
    std::string Get(const std::string& key) const {
        const auto it = stored.find(key);
        return it != stored.end() ? it->second : std::string();
    }
};

// Keeps what the maker's services answer: the server properties and the promo items. The services
// are answered locally in this edition: there is no transport, so the server properties answer with
// an error and the promo service with no items. Main thread.
class miniVTSDKmanager final : public Component {
    BD_TYPE(miniVTSDKmanager, Component)

public:
    using Properties = std::map<std::string, std::string>;

    // The first instance; later ones do nothing.
    static inline Ref<miniVTSDKmanager> instance;
    static inline std::optional<Properties> serverProperties;
    static inline std::vector<PromoItem> promoItems;
    static inline VTPropertiesReader propertiesReader;

    // --- Settings (set on the template). The properties key is not kept in the code: left unset
    // (0 and empty), it is read from the data asset "ServiceKeys" (assets/ServiceKeys.xml) on Awake.
    int xorKey = 0;
    std::string keyText;
    std::string GAME_ID = "417";
    std::string STORE_ID = "208";
    std::string PORT_ID = "52714";

    std::string lastPropertyKey;

    void Awake() override;
    // Fills unset `xorKey`/`keyText` from the "ServiceKeys" asset; false (logged) when it is missing or bad.
    bool ReadServiceKeys();
    void OnDestroy() override;

    std::string GetProperties(const std::string& PropertyKey) const;
    void GetAllServerProperties();
    void ServerPropertiesCB(const Properties& properties, bool hasError);
    static bool isGetedServerProperty();
    void GetPromo();
    void PromoCB(const std::vector<PromoItem>& result);

    void TrackEvent(const std::string& /*EventName*/, const Properties& /*values*/) {}
    void TrackEvent(int /*eventType*/) {}
    void CommitEvent() {}
    int GetVTIndex(const std::string& /*prodID*/, std::optional<PromoItem>& prItem) const {
        prItem.reset();
        return -1;
    }
    int GetVTIndex(const std::string& /*prodID*/) const { return -1; }

    // The local services: each answers through its callback.
    using ServerPropertiesService =
        std::function<void(const std::string& gameId, const std::string& storeId, miniVTSDKmanager& answer)>;
    using PromoService = std::function<void(const std::string& portId, const std::string& version,
                                            const std::string& providerId, miniVTSDKmanager& answer)>;
    static inline ServerPropertiesService serverPropertiesService;
    static inline PromoService promoService;
};

} // namespace bd
