#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bd {

// Which edition this is. The answers are fixed for the premium phone and tablet edition: no social
// buttons, no shop, the second map on. The one instance is made on first ask and lives for the run.
class PremiumManager final : public Component {
    BD_TYPE(PremiumManager, Component)

public:
    // Flag names of the edition.
    static constexpr const char* isPremium = "Premium";
    static constexpr const char* isDisableSocButtons = "DisableSocialNetworks";
    static constexpr const char* isDisableShop = "DisableShop";
    static constexpr const char* isDisableSecondMap = "DisableSecondMap";

    // Flag values by name; made empty together with the instance. The answers below do not consult them.
    static inline std::map<std::string, bool, std::less<>> PremiumValuesDictionary;
    static inline std::map<std::string, bool, std::less<>> InitializedPremiumValuesDictionary;

    // The instance: the stored one, else one found in the loaded scenes, else a new object
    // "PremiumManager" kept across scene loads.
    static PremiumManager* Instance();

    // Tests only: answers IsPremiumVersion instead of the edition when set.
    static inline std::optional<bool> premiumVersionForTests;

    // Tests only: answers ShouldDisableSocialButtons instead of the edition when set.
    static inline std::optional<bool> disableSocialButtonsForTests;

    static bool IsPremiumVersion() { return premiumVersionForTests.value_or(true); }
    static bool ShouldDisableSocialButtons() { return disableSocialButtonsForTests.value_or(true); }
    // Tests only: answers ShouldDisableShop instead of the edition when set.
    static inline std::optional<bool> disableShopForTests;

    static bool ShouldDisableShop() { return disableShopForTests.value_or(true); }
    static bool ShouldDisableSecondMap() { return false; }
    // The value of one named flag: false for every name in this edition.
    static bool GetPremiumValue(std::string_view flagName);

    void OnDestroy() override;

private:
    static inline Ref<PremiumManager> _instance;
};

} // namespace bd
