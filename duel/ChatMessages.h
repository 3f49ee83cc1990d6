#pragma once

#include <string>
#include <vector>

namespace bd {

// A bot's reply lists: localization keys beginning with "CHAT_MSG_".
struct ChatMessages {
    std::vector<std::string> commonReplyIDs;
    std::vector<std::string> successfulAttackReplyIDs;
    std::vector<std::string> attackedReplyIDs;
};

} // namespace bd
