#pragma once

namespace bd {

// The shop's windows: the currency shop, the bundles and bonus shops, the no-lives and no-stars offers.
class ShopWindowTemplates final {
public:
    ShopWindowTemplates() = delete;
    // Registers each template that is not registered yet.
    static void Register();
};

} // namespace bd
