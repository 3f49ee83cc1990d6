/*
 * Records frames in memory: BeginFrame opens one, Draw appends lists to it and EndFrame moves it
 * into a bounded history. Draws outside an open frame are ignored.
 */
#include "engine/render/RecordingRenderDevice.h"

#include "engine/render/Screen.h"

namespace bd {

bool RecordingRenderDevice::Init(const RenderDeviceConfig& config) {
    // Sizes below 1 become 1, so the screen never gets an empty size from here.
    width = config.width > 0 ? config.width : 1;
    height = config.height > 0 ? config.height : 1;
    Screen::fullScreen = config.fullScreen;
    SyncScreen();
    return true;
}

void RecordingRenderDevice::SyncScreen() {
    Screen::SetSize(width, height);
}

void RecordingRenderDevice::BeginFrame(const Color& clear) {
    // Starting again before EndFrame discards the unfinished frame.
    current_ = Frame{clear, {}};
    inFrame_ = true;
}

void RecordingRenderDevice::Draw(const DrawList& list) {
    // Stores a copy, because the caller may clear its list after the frame.
    if (inFrame_) current_.lists.push_back(list);
}

void RecordingRenderDevice::EndFrame() {
    if (!inFrame_) return;
    inFrame_ = false;
    frames_.push_back(std::move(current_));
    current_ = {};
    // Drops the oldest frames first; frameCount_ still counts the dropped ones.
    while (frames_.size() > keep_)
        frames_.pop_front();
    ++frameCount_;
}

const RecordingRenderDevice::Frame& RecordingRenderDevice::lastFrame() const {
    // Static, so the returned reference stays valid after the call.
    static const Frame none;
    return frames_.empty() ? none : frames_.back();
}

std::optional<Image> RecordingRenderDevice::RenderToImage(const DrawList& list, int w, int h,
                                                          const Color& clear) {
    if (w <= 0 || h <= 0 || !renderTargets) return std::nullopt;
    offscreen_.push_back(list);
    return Image(w, h, Image::Pack(clear));
}

void RecordingRenderDevice::RequestResolution(int w, int h, bool full) {
    // A non-positive size keeps the old one, while the full-screen flag still applies. Screen
    // learns the new size at the next SyncScreen.
    if (w > 0 && h > 0) {
        width = w;
        height = h;
    }
    Screen::fullScreen = full;
}

} // namespace bd
