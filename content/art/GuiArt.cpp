/*
 * Paints the window and widget pictures as stacks of shapes in which later ones cover earlier
 * ones: typically a shadow, a dark edge, a filled face, then a highlight or mark. In the window
 * frame, panel and button the rounded corners stay within the border constants, so stretching the
 * middle does not distort them. A pressed button loses its shadow and its layers move down by 2,
 * while the image size is the same in every state.
 */
#include "content/art/GuiArt.h"

#include "content/art/Painter.h"

namespace bd {

Image GuiArt::DrawWindowFrame() {
    Image img(kWindowSize, kWindowSize, 0);
    Painter p(img);
    const float s = kWindowSize;
    // The shadow's corner reaches furthest, down to y = 5 + 22 = 27, still inside the 32-pixel
    // border. A larger radius or inset must stay below the border too, or the curve gets
    // stretched.
    p.FillRoundRect({3, 5, s - 6, s - 6}, 22, Color{0, 0, 0, 0.35f});
    p.FillRoundRectGradient({2, 2, s - 6, s - 6}, 22, Color{0.55f, 0.33f, 0.16f}, Color{0.36f, 0.2f, 0.09f});
    p.FillRoundRectGradient({10, 10, s - 22, s - 22}, 14, Color{0.98f, 0.92f, 0.76f},
                            Color{0.9f, 0.8f, 0.6f});
    p.StrokeRoundRect({10, 10, s - 22, s - 22}, 14, 2, Color{0.3f, 0.16f, 0.06f, 0.8f});
    p.StrokeRoundRect({3, 3, s - 8, s - 8}, 21, 1.5f, Color{0.85f, 0.6f, 0.3f, 0.9f});
    return img;
}

Image GuiArt::DrawPanel() {
    Image img(kWindowSize, kWindowSize, 0);
    Painter p(img);
    const float s = kWindowSize;
    p.FillRoundRect({4, 4, s - 8, s - 8}, 18, Color{0.45f, 0.3f, 0.15f, 0.35f});
    p.StrokeRoundRect({4, 4, s - 8, s - 8}, 18, 2, Color{0.45f, 0.28f, 0.12f, 0.7f});
    return img;
}

Image GuiArt::DrawButton(ButtonState state) {
    Image img(kButtonWidth, kButtonHeight, 0);
    Painter p(img);
    Color top{0.45f, 0.8f, 0.3f}, bottom{0.18f, 0.55f, 0.12f}, edge{0.1f, 0.32f, 0.06f};
    float dy = 0;
    switch (state) {
    case ButtonState::Normal:
        break;
    case ButtonState::Hover:
        top = {0.6f, 0.92f, 0.42f}, bottom = {0.26f, 0.66f, 0.18f};
        break;
    case ButtonState::Pressed:
        // Pressed turns the gradient over, darker at the top, and dy moves edge, face and
        // highlight down together.
        top = {0.16f, 0.5f, 0.1f}, bottom = {0.35f, 0.7f, 0.25f}, dy = 2;
        break;
    case ButtonState::Disabled:
        top = {0.62f, 0.62f, 0.62f}, bottom = {0.42f, 0.42f, 0.42f}, edge = {0.25f, 0.25f, 0.25f};
        break;
    }
    const float w = kButtonWidth, h = kButtonHeight;
    if (state != ButtonState::Pressed) p.FillRoundRect({2, 5, w - 4, h - 6}, 14, Color{0, 0, 0, 0.35f});
    // The edge spans y 1 to 43, or 3 to 45 when pressed, so the shift still fits into the 48 rows.
    p.FillRoundRect({2, 1 + dy, w - 4, h - 6}, 14, edge);
    p.FillRoundRectGradient({4, 3 + dy, w - 8, h - 10}, 12, top, bottom);
    // The highlight ends at y 14, or 16 when pressed. Both are within the 20-pixel border, so
    // nine-slice stretching leaves its height alone.
    p.FillRoundRect({10, 6 + dy, w - 20, 8}, 4, Color{1, 1, 1, 0.28f});
    return img;
}

Image GuiArt::DrawWhiteBox() {
    Image img(32, 32, 0);
    Painter(img).FillRoundRect({1, 1, 30, 30}, 8, Color::White());
    return img;
}

Image GuiArt::DrawToggle(bool on) {
    Image img(48, 48, 0);
    Painter p(img);
    p.FillRoundRect({4, 6, 40, 40}, 8, Color{0, 0, 0, 0.3f});
    p.FillRoundRectGradient({4, 4, 40, 40}, 8, Color{0.98f, 0.95f, 0.85f}, Color{0.85f, 0.8f, 0.68f});
    p.StrokeRoundRect({4, 4, 40, 40}, 8, 2.5f, Color{0.35f, 0.22f, 0.1f});
    // Both strokes share the point (21, 33) and so join into a tick. The box beneath is the same
    // for either state, so switching images shifts nothing.
    if (on) {
        p.Line({13, 25}, {21, 33}, 6, Color{0.15f, 0.6f, 0.15f});
        p.Line({21, 33}, {36, 14}, 6, Color{0.15f, 0.6f, 0.15f});
    }
    return img;
}

Image GuiArt::DrawCloseButton(ButtonState state) {
    Image img(kCloseSize, kCloseSize, 0);
    Painter p(img);
    Color top{0.95f, 0.35f, 0.25f}, bottom{0.7f, 0.12f, 0.08f};
    float dy = 0;
    switch (state) {
    case ButtonState::Normal:
        break;
    case ButtonState::Hover:
        top = {1, 0.5f, 0.38f}, bottom = {0.82f, 0.2f, 0.12f};
        break;
    case ButtonState::Pressed:
        top = {0.6f, 0.1f, 0.06f}, bottom = {0.85f, 0.3f, 0.2f}, dy = 2;
        break;
    case ButtonState::Disabled:
        top = {0.62f, 0.62f, 0.62f}, bottom = {0.42f, 0.42f, 0.42f};
        break;
    }
    const float c = kCloseSize * 0.5f;
    if (state != ButtonState::Pressed) p.FillCircle({c, c + 3}, c - 4, Color{0, 0, 0, 0.35f});
    p.FillCircle({c, c + dy}, c - 4, Color{0.35f, 0.05f, 0.02f});
    p.FillCircle({c, c + dy}, c - 7, bottom);
    // The top disc is smaller and raised by 3, so the bottom colour shows 2 pixels above it and 8
    // below.
    p.FillCircle({c, c - 3 + dy}, c - 12, top);
    const float k = 11;
    p.Line({c - k, c - k + dy}, {c + k, c + k + dy}, 7, Color{1, 0.97f, 0.92f});
    p.Line({c - k, c + k + dy}, {c + k, c - k + dy}, 7, Color{1, 0.97f, 0.92f});
    return img;
}

std::vector<std::pair<std::string, Image>> GuiArt::DrawKitFrames() {
    std::vector<std::pair<std::string, Image>> frames;
    const Color ink{0.3f, 0.16f, 0.06f};
    {
        Image img(32, 32, 0);
        Painter p(img);
        p.Line({6, 17}, {13, 24}, 5, Color{0.15f, 0.6f, 0.15f});
        p.Line({13, 24}, {26, 8}, 5, Color{0.15f, 0.6f, 0.15f});
        // The image is moved into the list here, so nothing may be drawn through p after this
        // point.
        frames.emplace_back("Check", std::move(img));
    }
    {
        Image img(32, 32, 0);
        Painter p(img);
        p.FillPolygon(Painter::StarPoints({16, 17}, 14, 6, 5), Color{0.55f, 0.35f, 0.05f});
        p.FillPolygon(Painter::StarPoints({16, 17}, 12, 5, 5), Color{1, 0.82f, 0.2f});
        frames.emplace_back("Star", std::move(img));
    }
    for (bool right : {false, true}) {
        Image img(32, 32, 0);
        Painter p(img);
        // The two arrows mirror each other about x = 16: tip 6 and back 24 become 26 and 8.
        const float tip = right ? 26 : 6, back = right ? 8 : 24;
        p.FillPolygon({{tip, 16}, {back, 5}, {back, 27}}, ink);
        frames.emplace_back(right ? "ArrowRight" : "ArrowLeft", std::move(img));
    }
    {
        Image img(16, 16, 0);
        Painter p(img);
        p.FillCircle({8, 8}, 6, ink);
        p.FillCircle({7, 7}, 3, Color{0.9f, 0.8f, 0.6f});
        frames.emplace_back("Dot", std::move(img));
    }
    return frames;
}

} // namespace bd
