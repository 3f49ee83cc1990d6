#include "net/RequestObject.h"

#include "engine/store/Store.h"
#include "net/Connector.h"
#include "profile/shop/ShopDB.h"
#include "screens/states/States.h"

namespace bd {

void RequestObject::Update() {
    if (onChoiceSocialType.exchange(false)) State_SocialType::OnChoiceSocialTypeMainThread();
    if (hideConnectDialog.exchange(false)) States::server_connection.Hide();
    // No connection indicator is shown on this platform.
    HideConnect = false;
}

void RequestObject::FetchPricesFromStore() {
    for (const std::string& id : ShopDB::GetProductsIDs())
        ShopDB::SetPrice(id, Store::Price(id));
}

void RequestObject::LoadAvatars(const std::string& /*socialId*/, std::vector<TexturePtr>& /*avatars*/,
                                int /*index*/) {}

void RequestObject::Logout(bool /*clearCookies*/) {}

void RequestObject::WaitConnection(const std::function<void()>& successConnect,
                                   const std::function<void()>& failConnect) {
    if (Connector::instance()->isConnected()) {
        if (successConnect) successConnect();
        return;
    }
    if (failConnect) failConnect();
}

} // namespace bd
