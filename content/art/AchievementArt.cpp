/*
 * Paints the achievement pictures with Painter and offers them as textures under
 * "Art/Achievements/". Register only records two makers; the drawing waits until a picture is
 * asked for. A maker then takes its group from MadeCache, which is handed a lambda that draws the
 * group, and passes each image to Put, so one request registers the whole group. The names the
 * drawing lambdas give must agree with the paths callers load.
 */
#include "content/art/AchievementArt.h"

#include "content/art/MadeCache.h"
#include "content/art/Painter.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

#include <memory>

namespace bd {

namespace {

const Color kShadow{0, 0, 0, 0.35f};

// Scales red, green and blue by k and keeps alpha, so a k below 1 gives a darker shade of equal
// opacity: red 0.95 with k 0.6 becomes 0.57.
Color Darker(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Takes the bare name used in the cached group and adds the folder, so "Plate" is registered as
// "Art/Achievements/Plate". The image is moved into the texture.
void Put(const std::string& name, Image image) {
    const std::string path = "Art/Achievements/" + name;
    Resources::Register<Texture>(path, std::make_shared<Texture>(path, std::move(image)));
}

// The medals of the authored achievements: icon name, colour, star tips.
struct MedalSpec {
    const char* name;
    Color color;
    int points;
};

// Each name gets "Medal" in front when the group is drawn, so "FirstWin" is loaded as
// "Art/Achievements/MedalFirstWin". Renaming an entry changes that path.
const MedalSpec kMedals[] = {
    {"FirstShot", {0.35f, 0.7f, 0.95f, 1}, 3},    {"FirstWin", {0.95f, 0.78f, 0.2f, 1}, 5},
    {"TenWins", {0.95f, 0.55f, 0.15f, 1}, 10},    {"Regular", {0.5f, 0.8f, 0.4f, 1}, 6},
    {"Sharpshooter", {0.2f, 0.45f, 0.9f, 1}, 8},  {"BigCollapse", {0.9f, 0.3f, 0.3f, 1}, 5},
    {"ChainReaction", {0.75f, 0.4f, 0.9f, 1}, 4}, {"ChainMaster", {0.55f, 0.2f, 0.75f, 1}, 7},
    {"CoinStreak", {1.0f, 0.85f, 0.3f, 1}, 12},   {"RollCall", {0.4f, 0.75f, 0.75f, 1}, 6},
    {"FirstUpgrade", {0.7f, 0.7f, 0.75f, 1}, 4},  {"MasterUpgrade", {0.85f, 0.85f, 0.95f, 1}, 9},
    {"AllRounder", {0.3f, 0.85f, 0.6f, 1}, 5},
};

} // namespace

// Paints from back to front: ribbon, shadow, rim, face, ring, star and highlight. Later shapes
// cover earlier ones, so the order of the calls matters.
Image AchievementArt::DrawMedal(const Color& color, int points) {
    const float s = kMedalSize;
    Image img(kMedalSize, kMedalSize, 0);
    Painter p(img);
    // The centre is 4 pixels off the middle, at (32, 36). The disc of radius 24 then spans y 12 to
    // 60, which leaves room for the ribbon on one side and the shifted shadow, down to 62, on the
    // other.
    const Vec2 c{s / 2, s / 2 + 4};
    // The ribbon behind the medal.
    p.FillPolygon({{s * 0.3f, 0}, {s * 0.45f, 0}, {s * 0.55f, c.y}, {s * 0.4f, c.y}}, Darker(color, 0.55f));
    p.FillPolygon({{s * 0.55f, 0}, {s * 0.7f, 0}, {s * 0.6f, c.y}, {s * 0.45f, c.y}}, Darker(color, 0.75f));
    p.FillCircle(c + Vec2{1, 2}, 24, kShadow);
    p.FillCircle(c, 24, Darker(color, 0.6f));
    // The face is 3 pixels smaller in radius than the darker disc beneath, which stays visible as
    // a rim.
    p.FillCircle(c, 21, color);
    p.Ring(c, 16, 1.5f, Darker(color, 0.7f));
    // Fewer than 3 tips would not make a star, so smaller counts, zero and negatives included, are
    // raised to 3.
    p.FillPolygon(Painter::StarPoints(c, 13, 6, points < 3 ? 3 : points), Color{1, 1, 0.95f, 1});
    p.FillCircle(c + Vec2{-8, -9}, 4, Color{1, 1, 1, 0.4f});
    return img;
}

Image AchievementArt::DrawPlate() {
    Image img(kPlateWidth, kPlateHeight, 0);
    Painter p(img);
    const Rect r{2, 2, kPlateWidth - 4.0f, kPlateHeight - 4.0f};
    p.FillRoundRectGradient(r, 14, Color{0.33f, 0.22f, 0.14f, 0.95f}, Color{0.2f, 0.13f, 0.08f, 0.95f});
    p.StrokeRoundRect(r, 14, 3, Color{0.85f, 0.68f, 0.35f, 1});
    // A window on the left where the icon drawn under the plate shows through, and its frame.
    const Rect hole{10, 10, 60, 60};
    // The pixels are set to 0 directly, so the hole becomes fully transparent whatever was painted
    // there. Distances are taken at pixel centres, hence the 0.5, and a negative one lies inside
    // the rounded square.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (Painter::RoundRectDistance({x + 0.5f, y + 0.5f}, hole, 10) < 0) img.at(x, y) = 0;
    // Stroked after the cut, which would otherwise wipe out any part of this frame lying inside
    // the hole.
    p.StrokeRoundRect(hole, 10, 2, Color{0.85f, 0.68f, 0.35f, 1});
    return img;
}

// Only two outlines are painted, a wide gold one and a thin brown one further in, so the middle of
// the cell stays transparent and shows what lies beneath.
Image AchievementArt::DrawCellFrame() {
    Image img(kCellSize, kCellSize, 0);
    Painter p(img);
    p.StrokeRoundRect({3, 3, kCellSize - 6.0f, kCellSize - 6.0f}, 14, 5, Color{0.85f, 0.68f, 0.35f, 1});
    p.StrokeRoundRect({7, 7, kCellSize - 14.0f, kCellSize - 14.0f}, 11, 1.5f, Color{0.45f, 0.3f, 0.15f, 1});
    return img;
}

Image AchievementArt::DrawCellSelection() {
    Image img(kCellSize, kCellSize, 0);
    Painter p(img);
    // Four outlines, each one pixel further in and fainter, make a glow that fades inward: the
    // insets are 2, 3, 4 and 5 and the alphas 0.8, 0.62, 0.44 and 0.26.
    for (int i = 0; i < 4; ++i)
        p.StrokeRoundRect({2.0f + i, 2.0f + i, kCellSize - 4.0f - 2 * i, kCellSize - 4.0f - 2 * i}, 15, 2,
                          Color{1, 0.95f, 0.5f, 0.8f - 0.18f * i});
    return img;
}

Image AchievementArt::DrawTriangle(bool left, bool hover) {
    constexpr int w = 40, h = 56;
    Image img(w, h, 0);
    Painter p(img);
    const Color fill = hover ? Color{1, 0.88f, 0.45f, 1} : Color{0.9f, 0.7f, 0.3f, 1};
    // Gives the corners, pulled in from the picture's edges by 4 pixels plus inset. For the left
    // arrow, inset 0 gives (36, 4), (36, 52) and (4, 28), and inset 4 gives (32, 8), (32, 48) and
    // (8, 28).
    auto tri = [&](float inset) -> std::vector<Vec2> {
        if (left) return {{w - 4 - inset, 4 + inset}, {w - 4 - inset, h - 4 - inset}, {4 + inset, h / 2.0f}};
        return {{4 + inset, 4 + inset}, {4 + inset, h - 4 - inset}, {w - 4 - inset, h / 2.0f}};
    };
    // The full-size dark triangle goes first; the smaller one on top leaves it showing as an
    // outline.
    p.FillPolygon(tri(0), Color{0.35f, 0.2f, 0.08f, 1});
    p.FillPolygon(tri(4), fill);
    return img;
}

void AchievementArt::Register() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Each group is drawn (or read back from the cache) when one of its pictures is first asked for:
    // the window kit's arrows apart from the medals and plates.
    auto triangles = Resources::MakeMaker([] {
        auto pictures = MadeCache::LoadPictures("art/achievements/triangles", [] {
            MadeCache::Pictures out;
            for (bool left : {true, false})
                for (bool hover : {false, true})
                    out.emplace_back(std::string(left ? "TriangleLeft" : "TriangleRight") +
                                         (hover ? "Hover" : ""),
                                     DrawTriangle(left, hover));
            return out;
        });
        for (auto& [name, img] : pictures)
            Put(name, std::move(img));
    });
    // These four full paths must match the names put together in the maker above. They share one
    // maker, so asking for one arrow registers all four.
    for (const char* name : {"TriangleLeft", "TriangleLeftHover", "TriangleRight", "TriangleRightHover"})
        Resources::RegisterMaker<Texture>(std::string("Art/Achievements/") + name, triangles);
    // The path ending in a slash stands for the rest of the folder: the medals, the plate and the
    // two cell pictures. This group has its own cache key, apart from the arrows'.
    Resources::RegisterMaker<Texture>("Art/Achievements/", Resources::MakeMaker([] {
                                          auto pictures = MadeCache::LoadPictures("art/achievements", [] {
                                              MadeCache::Pictures out;
                                              for (const MedalSpec& m : kMedals)
                                                  out.emplace_back(std::string("Medal") + m.name,
                                                                   DrawMedal(m.color, m.points));
                                              out.emplace_back("Plate", DrawPlate());
                                              out.emplace_back("CellFrame", DrawCellFrame());
                                              out.emplace_back("CellSelection", DrawCellSelection());
                                              return out;
                                          });
                                          for (auto& [name, img] : pictures)
                                              Put(name, std::move(img));
                                      }));
}

} // namespace bd
