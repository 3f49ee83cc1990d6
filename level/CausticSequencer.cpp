/*
 * Holds the caustics frames in a static array shared by all users and picks one by game time. Init
 * has to run before GetCausticFrame returns pictures, and after Reset it loads them anew.
 */
#include "level/CausticSequencer.h"

#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

#include <cmath>

namespace bd {

namespace {

bool loaded = false;

} // namespace

std::array<TexturePtr, CausticSequencer::kFrames> CausticSequencer::caustics_texs;

std::string CausticSequencer::FrameName(int index) {
    std::string name = "caustic/caust";
    name += static_cast<char>('0' + index / 10 % 10);
    name += static_cast<char>('0' + index % 10);
    return name;
}

void CausticSequencer::Init() {
    if (loaded) return;
    // Set before loading, so missing frames are not tried again until Reset.
    loaded = true;
    for (int i = 0; i < kFrames; ++i)
        caustics_texs[static_cast<size_t>(i)] = Resources::Load<Texture>(FrameName(i));
}

bool CausticSequencer::IsLoaded() {
    return loaded;
}

int CausticSequencer::FrameIndex(float time, float speed) {
    // At speed 0.5, time 1.5 gives frame 24, and time 2.5 gives 40, which wraps to 8.
    const double frames = std::floor(static_cast<double>(time) * speed * kFrames);
    if (!std::isfinite(frames)) return 0;
    const int index = static_cast<int>(std::fmod(frames, kFrames));
    return index < 0 ? 0 : index;
}

TexturePtr CausticSequencer::GetCausticFrame(float speed) {
    if (!loaded) return nullptr;
    return caustics_texs[static_cast<size_t>(FrameIndex(Time::time, speed))];
}

void CausticSequencer::Reset() {
    loaded = false;
    caustics_texs = {};
}

} // namespace bd
