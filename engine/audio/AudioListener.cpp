/*
 * Lists the existing listeners in creation order, from constructor to destructor, so main() can
 * find one without searching the scene. Disabled ones stay listed and are skipped.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace bd {

namespace {

std::vector<AudioListener*>& Listeners() {
    // Never freed: objects may outlive static destruction at exit.
    static auto* l = new std::vector<AudioListener*>();
    return *l;
}

} // namespace

float AudioListener::volume = 1;

AudioListener::AudioListener() {
    Listeners().push_back(this);
}

AudioListener::~AudioListener() {
    auto& l = Listeners();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

AudioListener* AudioListener::main() {
    for (AudioListener* l : Listeners())
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

} // namespace bd
