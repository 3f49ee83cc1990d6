/*
 * Cuts a rectangle into a grid of pieces around a texture's four borders and paints them.
 * UpdateData does the arithmetic once and leaves the result in cells; Draw only replays that list
 * on a repaint. A changed rect or border therefore shows only after the next UpdateData.
 */
#include "screens/gui/TiledTextureRect.h"

#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "screens/gui/TiledTexture.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

// Rounds halves to the even neighbour, at least 1.
int TileCount(float span) {
    // A span of 2.5 gives 2 and 3.5 gives 4; 0.3 or a negative span gives 1, so dividing by the
    // count never meets zero.
    return std::max(1, static_cast<int>(std::nearbyint(span)));
}

} // namespace

void TiledTextureRect::UpdateData() {
    cells.clear();
    if (!tiledTexture || !tiledTexture->texture) return;
    const TiledTexture& tt = *tiledTexture;
    if (tt.IsEmpty()) {
        cells.push_back({rect, Rect(0, 0, 1, 1)});
        return;
    }
    const float W = static_cast<float>(tt.texture->width()), H = static_cast<float>(tt.texture->height());
    const float L = static_cast<float>(tt.leftBorder), R = static_cast<float>(tt.rightBorder);
    const float T = static_cast<float>(tt.topBorder), B = static_cast<float>(tt.bottomBorder);
    const float cw = W - (L + R), ch = H - (T + B);
    const float innerW = rect.width - (L + R), innerH = rect.height - (T + B);
    const int n = cw > 0 ? TileCount(innerW / cw) : 1;
    const int m = ch > 0 ? TileCount(innerH / ch) : 1;
    // With W 100, side borders of 20 and a rect 200 wide, cw is 60 and innerW 160, so n is 3 and
    // each tile shrinks to 53.3. With pixelPerfect the tiles stay 60 and the row is 220 wide.
    const float tw = tt.pixelPerfect ? cw : innerW / static_cast<float>(n);
    const float th = tt.pixelPerfect ? ch : innerH / static_cast<float>(m);

    const float l = L / W, r = R / W, t = T / H, b = B / H;
    // Texture parts by column (left, middle, right) and row (top, middle, bottom).
    const float partX[3] = {0, l, 1 - r}, partW[3] = {l, 1 - r - l, r};
    // Rows run down the screen while texture fractions run up from the bottom, so the top row
    // starts at 1 - t and the bottom row at 0.
    const float partY[3] = {1 - t, b, 0}, partH[3] = {t, 1 - t - b, b};

    float y = rect.y;
    for (int row = 0; row < m + 2; ++row) {
        const int pr = row == 0 ? 0 : row == m + 1 ? 2 : 1;
        const float h = pr == 0 ? T : pr == 2 ? B : th;
        float x = rect.x;
        for (int col = 0; col < n + 2; ++col) {
            const int pc = col == 0 ? 0 : col == n + 1 ? 2 : 1;
            const float w = pc == 0 ? L : pc == 2 ? R : tw;
            cells.push_back({Rect(x, y, w, h), Rect(partX[pc], partY[pr], partW[pc], partH[pr])});
            x += w;
        }
        y += h;
    }
}

void TiledTextureRect::Draw() const {
    if (cells.empty() || !tiledTexture || !tiledTexture->texture) return;
    if (Event::current().type != EventType::Repaint) return;
    for (const Cell& c : cells)
        GUI::DrawTextureWithTexCoords(Rect(c.rect.x - 1, c.rect.y - 1, c.rect.width + 2, c.rect.height + 2),
                                      tiledTexture->texture, c.tuv);
}

} // namespace bd
