#include "net/CommandProcessor.h"

#include "engine/files/Files.h"
#include "net/Connector.h"
#include "net/RequestObject.h"

namespace bd {

bool CommandProcessor::InitPath() {
    const Files data = Files::Data();
    bool ok = true;
    for (const char* folder : {"ExtLevels", "ExtLevels/NetImages", "GameDesign"})
        ok = data.MakeFolder(folder) && ok;
    return ok;
}

void CommandProcessor::StartRestoreBonuses() {
    Connector* c = Connector::instance();
    if (c->tmpUserId <= 0) return;
    c->SaveBonuses(c->tmpUserId);
    if (RequestObject::instance) RequestObject::instance->StartRoutine(GetUserInfoReCall(c->tmpUserId));
}

Routine CommandProcessor::GetUserInfoReCall(int64_t userId) {
    co_await WaitForSeconds{2};
    Connector::instance()->GetUserInfo(userId);
}

} // namespace bd
