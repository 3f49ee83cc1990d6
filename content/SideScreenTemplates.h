#pragma once

namespace bd {

// The windows of the network, social and letter screens and the two launcher strips.
class SideScreenTemplates final {
public:
    SideScreenTemplates() = delete;

    static constexpr const char* kRocketShop = "Gui_RocketShop";
    static constexpr const char* kRocketShopP2 = "Gui_RocketShopP2";

    // Templates; a second call is harmless.
    static void Register();
};

} // namespace bd
