#pragma once

namespace bd {

// The windows of the shop and the offers: the gold and reset confirmations, the discount dialog, the
// no-lives and locked-level offers, the bonus and bundle shops, the upgrades screen, the duel's
// resurrection heart and the prize window.
class ShopTemplates final {
public:
    ShopTemplates() = delete;

    // Registers the templates; a second call is harmless.
    static void Register();
};

} // namespace bd
