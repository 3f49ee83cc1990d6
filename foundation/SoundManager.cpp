#include "foundation/SoundManager.h"

namespace bd {

void SoundManager::Play(std::string_view /*clip*/) {}

void SoundManager::Play3D(std::string_view /*clip*/, Vec3 /*position*/) {}

} // namespace bd
