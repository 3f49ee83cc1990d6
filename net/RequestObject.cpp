#include "net/RequestObject.h"

namespace bd {

void RequestObject::Logout(bool /*clearCookies*/) {}

} // namespace bd
