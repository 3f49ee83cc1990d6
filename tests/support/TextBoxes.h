#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RecordingRenderDevice.h"

#include <algorithm>
#include <string>
#include <vector>

namespace bd::test {

// The GUI texts of a recorded frame, where they showed on the screen.
inline std::vector<DrawList::TextBox> TextBoxes(const RecordingRenderDevice::Frame& frame) {
    std::vector<DrawList::TextBox> out;
    for (const DrawList& list : frame.lists)
        out.insert(out.end(), list.texts.begin(), list.texts.end());
    return out;
}

// Each pair of different texts whose boxes share more than `slack` pixels both ways, as
// "\"a\" over \"b\"" (a text's own shadow has the same text and does not count).
inline std::vector<std::string> OverlappingTexts(const std::vector<DrawList::TextBox>& boxes,
                                                 float slack = 2) {
    std::vector<std::string> out;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const DrawList::TextBox &a = boxes[i], &b = boxes[j];
            if (a.text == b.text) continue;
            const float w = std::min(a.rect.xMax(), b.rect.xMax()) - std::max(a.rect.x, b.rect.x);
            const float h = std::min(a.rect.yMax(), b.rect.yMax()) - std::max(a.rect.y, b.rect.y);
            if (w > slack && h > slack) out.push_back("\"" + a.text + "\" over \"" + b.text + "\"");
        }
    return out;
}

// The texts that reach outside a `width` x `height` screen by more than `slack` pixels.
inline std::vector<std::string> TextsOffScreen(const std::vector<DrawList::TextBox>& boxes, int width,
                                               int height, float slack = 2) {
    std::vector<std::string> out;
    for (const DrawList::TextBox& b : boxes)
        if (b.rect.x < -slack || b.rect.y < -slack || b.rect.xMax() > width + slack ||
            b.rect.yMax() > height + slack)
            out.push_back("\"" + b.text + "\"");
    return out;
}

} // namespace bd::test
