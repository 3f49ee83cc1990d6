#pragma once

#include "engine/input/InputBackend.h"

#include <memory>

namespace bd {

// Input from SDL's event queue (keyboard, mouse, touch, game controllers, window events).
std::unique_ptr<InputBackend> MakeSdlInputBackend();

} // namespace bd
