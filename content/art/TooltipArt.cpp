#include "content/art/TooltipArt.h"

#include "content/art/Painter.h"

namespace bd {

namespace {

const Color kFill{1, 0.97f, 0.86f, 1};
const Color kEdge{0.45f, 0.3f, 0.12f, 1};

} // namespace

Image TooltipArt::DrawBox() {
    Image img(kBoxSize, kBoxSize, 0);
    Painter p(img);
    const float s = static_cast<float>(kBoxSize);
    p.FillRoundRect(Rect(2, 3, s - 4, s - 4), 14, Color{0, 0, 0, 0.25f});
    p.FillRoundRect(Rect(1, 1, s - 3, s - 4), 14, kEdge);
    p.FillRoundRect(Rect(4, 4, s - 9, s - 10), 11, kFill);
    return img;
}

Image TooltipArt::DrawArrow() {
    Image img(kArrowWidth, kArrowHeight, 0);
    Painter p(img);
    const float w = static_cast<float>(kArrowWidth), h = static_cast<float>(kArrowHeight);
    // The top edge joins the box; the tip points down and to the left, at the anchor.
    p.FillPolygon({{2, 0}, {w - 2, 0}, {4, h - 1}}, kEdge);
    p.FillPolygon({{6, 0}, {w - 7, 0}, {6, h - 8}}, kFill);
    return img;
}

} // namespace bd
