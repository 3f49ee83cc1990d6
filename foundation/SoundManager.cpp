#include "foundation/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"

namespace bd {

void SoundManager::Play(std::string_view clip) {
    if (clip.empty()) return;
    if (AudioSource* s = AudioSource::PlayClipAtPoint(Resources::Load<AudioClip>(clip), Vec3{})) {
        s->spatialBlend = 0;
        s->Refresh();
    }
}

void SoundManager::Play3D(std::string_view clip, Vec3 position) {
    if (clip.empty()) return;
    AudioSource::PlayClipAtPoint(Resources::Load<AudioClip>(clip), position);
}

} // namespace bd
