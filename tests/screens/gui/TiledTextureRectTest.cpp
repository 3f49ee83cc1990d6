/*
 * Checks how a rectangle is cut into nine-slice cells and how those cells are drawn. UpdateData
 * turns the tiled texture, its borders and the target rectangle into a list of cells, each pairing
 * a screen rectangle with a texture part, and Draw emits one quad per cell. The cells therefore
 * have to be rebuilt with UpdateData after the texture or the rectangle changes.
 */
#include "screens/gui/TiledTextureRect.h"

#include "screens/gui/TiledTexture.h"
#include "tests/engine/gui/GUITestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace bd {
namespace {

using TiledTextureRectTest = guitest::GUITest;

// The 16-texel borders leave a middle of 64 - 16 - 16 = 32 texels, which is the tile size the
// expected numbers below rest on.
std::shared_ptr<TiledTexture> Frame64(bool pixelPerfect = false) {
    auto tt = std::make_shared<TiledTexture>();
    tt->texture = guitest::SolidTexture("frame", 64, 64);
    tt->leftBorder = tt->rightBorder = tt->topBorder = tt->bottomBorder = 16;
    tt->pixelPerfect = pixelPerfect;
    return tt;
}

TEST_F(TiledTextureRectTest, NineSliceCellsAndTheirTextureParts) {
    TiledTextureRect fone;
    fone.tiledTexture = Frame64();
    fone.rect = {0, 0, 160, 64};
    fone.UpdateData();
    // The middle is 160 - 32 = 128 wide, or 4 tiles, so there are 6 columns in 3 rows, numbered
    // row by row from the top left.
    ASSERT_EQ(fone.cells.size(), 18u);
    struct Case {
        size_t cell;
        Rect rect, tuv;
    };
    // Texture v runs upwards: the top row of cells takes v from 0.75, the bottom row from 0.
    const Case cases[] = {
        {0, {0, 0, 16, 16}, {0, 0.75f, 0.25f, 0.25f}},
        {1, {16, 0, 32, 16}, {0.25f, 0.75f, 0.5f, 0.25f}},
        {4, {112, 0, 32, 16}, {0.25f, 0.75f, 0.5f, 0.25f}},
        {5, {144, 0, 16, 16}, {0.75f, 0.75f, 0.25f, 0.25f}},
        {6, {0, 16, 16, 32}, {0, 0.25f, 0.25f, 0.5f}},
        {8, {48, 16, 32, 32}, {0.25f, 0.25f, 0.5f, 0.5f}},
        {11, {144, 16, 16, 32}, {0.75f, 0.25f, 0.25f, 0.5f}},
        {12, {0, 48, 16, 16}, {0, 0, 0.25f, 0.25f}},
        {13, {16, 48, 32, 16}, {0.25f, 0, 0.5f, 0.25f}},
        {17, {144, 48, 16, 16}, {0.75f, 0, 0.25f, 0.25f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fone.cells[c.cell].rect, c.rect) << "cell " << c.cell;
        EXPECT_EQ(fone.cells[c.cell].tuv, c.tuv) << "cell " << c.cell;
    }
}

TEST_F(TiledTextureRectTest, TileCountRoundsHalvesToEven) {
    struct Case {
        float tiles;
        bool pixelPerfect;
        size_t columns;
        float tileWidth, end;
    };
    // Stretched tiles share the middle evenly: 2.5 tiles are 80 units, rounded to 2 columns of 40,
    // ending at 16 + 80 + 16 = 112. A count that rounds to 0 is raised to 1.
    const Case cases[] = {
        {2.5f, false, 2, 40, 112},
        {3.5f, false, 4, 28, 144},
        {1.2f, false, 1, 38.4f, 70.4f},
        {0.2f, false, 1, 6.4f, 38.4f},
        // Pixel-perfect tiles keep 32 texels, so the grid ends short of the rectangle or beyond it.
        {2.5f, true, 2, 32, 96},
        {3.5f, true, 4, 32, 160},
    };
    for (const Case& c : cases) {
        TiledTextureRect fone;
        fone.tiledTexture = Frame64(c.pixelPerfect);
        fone.rect = {10, 0, 32 + c.tiles * 32, 64};
        fone.UpdateData();
        ASSERT_EQ(fone.cells.size(), (c.columns + 2) * 3) << c.tiles;
        EXPECT_FLOAT_EQ(fone.cells[1].rect.width, c.tileWidth) << c.tiles;
        // Cell 0 is the left border, so the top right corner follows the tile columns at index
        // columns + 1.
        const Rect last = fone.cells[c.columns + 1].rect;
        EXPECT_FLOAT_EQ(last.x + last.width, 10 + c.end) << c.tiles;
    }
}

TEST_F(TiledTextureRectTest, NoBordersIsOneCellAndNoTextureNone) {
    TiledTextureRect fone;
    fone.rect = {5, 6, 70, 80};
    fone.UpdateData();
    EXPECT_TRUE(fone.cells.empty());
    fone.tiledTexture = std::make_shared<TiledTexture>();
    fone.UpdateData();
    EXPECT_TRUE(fone.cells.empty());
    fone.tiledTexture->texture = guitest::SolidTexture("plain", 8, 8);
    fone.UpdateData();
    ASSERT_EQ(fone.cells.size(), 1u);
    EXPECT_EQ(fone.cells[0].rect, (Rect{5, 6, 70, 80}));
    EXPECT_EQ(fone.cells[0].tuv, (Rect{0, 0, 1, 1}));
}

TEST_F(TiledTextureRectTest, CellsAreDrawnOneUnitLargerOnEverySide) {
    TiledTextureRect fone;
    fone.tiledTexture = Frame64();
    fone.rect = {0, 0, 160, 64};
    fone.UpdateData();
    guitest::Probe("w", [&] { fone.Draw(); });
    Frame({-1, -1});
    const auto q = guitest::Quads(Drawn());
    ASSERT_EQ(q.size(), 18u);
    // A 16-unit cell grows to 16 + 2 = 18, so neighbouring quads overlap.
    EXPECT_EQ(q[0].rect, (Rect{-1, -1, 18, 18}));
    EXPECT_EQ(q[8].rect, (Rect{47, 15, 34, 34}));
    EXPECT_EQ(q[0].texture, "frame");
}

} // namespace
} // namespace bd
