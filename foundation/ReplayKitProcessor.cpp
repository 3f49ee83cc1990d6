/*
 * Creates one processor lazily and keeps it in `_instance`, so callers must not delete it; the
 * preview callback hands over to SoundManager.
 */
#include "foundation/ReplayKitProcessor.h"

#include "foundation/SoundManager.h"

namespace bd {

std::unique_ptr<ReplayKitProcessor> ReplayKitProcessor::_instance;

ReplayKitProcessor* ReplayKitProcessor::instance() {
    if (!_instance) _instance = std::make_unique<ReplayKitProcessor>();
    return _instance.get();
}

void ReplayKitProcessor::previewControllerFinishedEvent(std::string_view /*activities*/) {
    SoundManager::ResumeMusic();
}

} // namespace bd
