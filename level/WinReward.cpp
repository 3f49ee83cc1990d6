/*
 * Builds the reward's coins as one list in random order, ready to be handed out singly.
 */
#include "level/WinReward.h"

#include "foundation/ExtensionMethods.h"

namespace bd {

std::vector<COINT_TYPE> WinReward::GetShuffledList() const {
    std::vector<COINT_TYPE> list;
    // A negative count is raised to 0 first, since cast to size_t it would become enormous.
    list.insert(list.end(), static_cast<size_t>(coins > 0 ? coins : 0), COINT_TYPE::COIN);
    list.insert(list.end(), static_cast<size_t>(sapphires > 0 ? sapphires : 0), COINT_TYPE::SAPPHIRE);
    list.insert(list.end(), static_cast<size_t>(diamonds > 0 ? diamonds : 0), COINT_TYPE::DIAMOND);
    ExtensionMethods::Shuffle(list);
    ExtensionMethods::Shuffle(list);
    return list;
}

} // namespace bd
