#pragma once

#include "profile/BONUS.h"

#include <cstdint>
#include <string>

namespace bd {

// `a` + `b`, held within the 32-bit range.
int32_t SaturatingAdd(int32_t a, int64_t b);
// The stored name of a bonus kind ("ATTACK"); "" for a value without name.
std::string BonusName(BONUS bonus);
// Opens the bonus shop for `bonus`.
void ShowBonusShop(BONUS bonus);
// Closes the window the wait-for-window state waits for, when there is one.
void CloseWaitWindow();

} // namespace bd
