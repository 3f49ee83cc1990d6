#include "net/RequestObject.h"

#include "net/Connector.h"

namespace bd {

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
