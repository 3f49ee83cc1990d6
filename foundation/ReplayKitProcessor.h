#pragma once

#include <memory>
#include <string_view>

namespace bd {

// Screen recording of one mobile system: not available in this edition, so recording calls do
// nothing; the failure reports switch it off, and closing the preview resumes the music.
class ReplayKitProcessor final {
public:
    ReplayKitProcessor() = default;
    ReplayKitProcessor(const ReplayKitProcessor&) = delete;
    ReplayKitProcessor& operator=(const ReplayKitProcessor&) = delete;

    // The one processor, made on first use.
    static ReplayKitProcessor* instance();

    bool replayKitAvailable = false;
    bool readyToRecord = false;

    void StartRecording() {}
    void StopRecording() {}
    void DiscardRecording() {}
    void ShowPreviewViewController() {}
    void recordingStartedEvent() {}
    void recordingStoppedEvent() {}
    void recordingFailedToStartEvent(std::string_view /*error*/) { replayKitAvailable = false; }
    void recordingFailedToStopEvent(std::string_view /*error*/) { replayKitAvailable = false; }
    // The preview closed: the music goes on.
    void previewControllerFinishedEvent(std::string_view activities);

private:
    static std::unique_ptr<ReplayKitProcessor> _instance;
};

} // namespace bd
