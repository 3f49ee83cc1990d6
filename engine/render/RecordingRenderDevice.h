#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"

#include <deque>
#include <vector>

namespace bd {

// A render device that keeps the draw lists of the last frames instead of drawing them (tests).
class RecordingRenderDevice final : public RenderDevice {
public:
    struct Frame {
        Color clear;
        std::vector<DrawList> lists; // in drawing order
    };

    explicit RecordingRenderDevice(size_t keepFrames = 4) : keep_(keepFrames) {}

    bool Init(const RenderDeviceConfig& config) override;
    const char* name() const override { return "recording"; }
    void SyncScreen() override;
    void BeginFrame(const Color& clear) override;
    void Draw(const DrawList& list) override;
    std::optional<Image> ReadPixels() override { return std::nullopt; }
    void EndFrame() override;
    bool SupportsRenderTargets() const override { return renderTargets; }
    // Keeps the list and answers a picture filled with the clear colour (none without render targets).
    std::optional<Image> RenderToImage(const DrawList& list, int width, int height,
                                       const Color& clear) override;
    void RequestResolution(int width, int height, bool fullScreen) override;
    // Keeps the switch in vsyncChanges.
    bool SetVSync(bool on) override {
        vsyncChanges.push_back(on);
        return true;
    }
    std::vector<bool> vsyncChanges;

    // Finished frames, oldest first (at most keepFrames).
    const std::deque<Frame>& frames() const { return frames_; }
    // The last finished frame; an empty one before any.
    const Frame& lastFrame() const;
    int frameCount() const { return frameCount_; }
    // Lists drawn through RenderToImage, in order.
    const std::vector<DrawList>& offscreenLists() const { return offscreen_; }

    int width = 1024;
    int height = 768;
    // Answered by SupportsRenderTargets; tests turn it off to stand for a platform without them.
    bool renderTargets = true;

private:
    size_t keep_;
    std::deque<Frame> frames_;
    Frame current_;
    bool inFrame_ = false;
    int frameCount_ = 0;
    std::vector<DrawList> offscreen_;
};

} // namespace bd
