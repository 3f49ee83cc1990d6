/*
 * Builds the rating list and the level grid as window objects and registers a maker for each under
 * its template name. A builder creates the object, puts the window component on it, then fills in
 * rectangles, labels and drawn pictures; names, scores and avatars are left empty here. Rectangles
 * of a list row or a grid cell are relative to that row or cell, the others to the client area.
 * Sizes are plain numbers that have to agree with each other and with the lobby's 200 x 140 level
 * pictures.
 */
#include "content/NetListTemplates.h"

#include "content/NetLobbyTemplates.h"
#include "content/WindowKit.h"
#include "content/art/Painter.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "foundation/JoyMapScroller.h"
#include "net/Gui_NetGamers.h"
#include "net/Gui_NetLevels.h"
#include "screens/gui/PriceLoadIndicator.h"

#include <string>

namespace bd {

namespace {

using namespace kit;

constexpr Color kGold{0.95f, 0.78f, 0.3f, 1};
constexpr Color kBrown{0.3f, 0.18f, 0.08f, 1};
constexpr Color kGamer{0.65f, 0.2f, 0.05f, 1};

// --- Pictures

TexturePtr AvatarFrame() {
    return DrawnPicture("Art/NetList/AvatarFrame", 48, 48, [](Painter& p) {
        p.StrokeRoundRect(Rect(2, 2, 44, 44), 8, 4, kGold);
        p.StrokeRoundRect(Rect(0.5f, 0.5f, 47, 47), 9, 1.5f, kBrown);
    });
}

// The 34 beads are 20 apart, from x 10 to x 670, so with a radius of 3 they stay inside the 680
// width.
TexturePtr Separator() {
    return DrawnPicture("Art/NetList/Separator", 680, 8, [](Painter& p) {
        for (int i = 0; i < 34; ++i)
            p.FillCircle({10.0f + 20.0f * static_cast<float>(i), 4}, 3, i % 2 ? kGold : kBrown);
    });
}

TexturePtr RatingStar() {
    return DrawnPicture("Art/NetList/RatingStar", 32, 32, [](Painter& p) {
        std::vector<Vec2> star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners a tenth of a turn apart, from straight up (-pi/2): even ones are tips at
            // radius 15, odd ones notches at 6.5.
            const float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
            const float r = i % 2 ? 6.5f : 15;
            star.push_back({16 + r * std::cos(a), 17 + r * std::sin(a)});
        }
        p.FillPolygon(star, kBrown);
        // The corners are pulled in to 0.8 about the centre, 15 to 12 at a tip, which leaves the
        // brown star as a rim. That star has to be filled before this loop changes them.
        for (Vec2& v : star)
            v = {16 + (v.x - 16) * 0.8f, 17 + (v.y - 17) * 0.8f};
        p.FillPolygon(star, kGold);
    });
}

TexturePtr CellFrame() {
    return DrawnPicture("Art/NetList/CellFrame", 216, 156, [](Painter& p) {
        p.StrokeRoundRect(Rect(5, 5, 206, 146), 14, 6, kGold);
        p.StrokeRoundRect(Rect(2, 2, 212, 152), 16, 2, kBrown);
    });
}

GuiExToogleButton Toggle(Rect rect, const std::string& locID) {
    GuiExToogleButton t;
    // Only the button part is assigned; what the toggle adds keeps its defaults. The colour is set
    // afterwards so that this copy can't overwrite it.
    static_cast<GuiExButton&>(t) = Button(rect, locID, 22);
    t.pressColor = Color{1, 0.85f, 0.45f, 1};
    return t;
}

// --- The players list

// The client area is 712 x 652: the two list buttons under the header, then up to ten rows with the
// separator after the third.
GameObject* NetGamers(const char* name) {
    GameObject* go = GameObject::Create(name);
    auto* w = Window<Gui_NetGamers>(go, Rect(0, 0, 760, 700), "NET_GAMERS_HEADER");
    w->allBtn2 = Toggle(Rect(96, 52, 250, 56), "NET_GAMERS_ALL");
    w->friendsBtn2 = Toggle(Rect(366, 52, 250, 56), "NET_GAMERS_FRIENDS");
    w->gamersRect = Rect(16, 124, 680, 520);
    // Ten rows of 48 and the separator's gap of 14 take 494 of the 520 above.
    w->rowHeight = 48;
    w->row3PlaceHeight = 14;
    w->numLabel = Label(Rect(0, 0, 56, 44), "", 22, TextAnchor::MiddleRight);
    w->avatarIcon = Icon(Rect(70, 2, 40, 40), TexturePtr());
    w->ramkaIcon = Icon(Rect(66, -2, 48, 48), AvatarFrame());
    w->nameLabel = Label(Rect(126, 0, 300, 44), "", 22, TextAnchor::MiddleLeft);
    // Shares the rectangle of the plain name, in bold and another colour, so a row has room for
    // one of the two. The score labels pair up the same way; move each pair together.
    w->gamerLabel = Label(Rect(126, 0, 300, 44), "", 22, TextAnchor::MiddleLeft, kGamer);
    w->gamerLabel.style.fontStyle = FontStyle::Bold;
    w->ratingIcon = Icon(Rect(440, 6, 32, 32), RatingStar());
    w->ratingLabel = Label(Rect(476, 0, 60, 44), "", 22, TextAnchor::MiddleLeft);
    w->scoreLabel = Label(Rect(540, 0, 130, 44), "", 22, TextAnchor::MiddleRight);
    w->gamerScoreLabel = Label(Rect(540, 0, 130, 44), "", 22, TextAnchor::MiddleRight, kGamer);
    w->gamerScoreLabel.style.fontStyle = FontStyle::Bold;
    w->lineIcon = Icon(Rect(0, 50, 680, 8), Separator());
    w->spinner = Spinner(go);
    w->spinner->rect = Rect(0, 320, 100, 100);
    w->spinner->gameObject()->SetActive(false);
    AddJoyMap(go, "JMap", {"All", "NetFriends"}, "All");
    return go;
}

// --- The level grid

// The client area is 712 x 652: under the header the grid of 216 x 156 cells, three to a row, then the
// turn-time switch.
GameObject* NetLevels(const char* name) {
    NetLobbyTemplates::LevelPictures();
    GameObject* go = GameObject::Create(name);
    auto* w = Window<Gui_NetLevels>(go, Rect(0, 0, 760, 700), "NET_LEVELS_HEADER");
    w->scroller.scrollRect = Rect(20, 56, 672, 488);
    // One record is the 156 cell plus a gap of 10.
    w->scroller.oneRecordSize = 166;
    w->scroller.moveElasticFriction = 4;
    w->scroller.lastCellSpaceFactor = 0;
    w->buttonRect = Rect(12, 6, 216, 156);
    w->levelPos = Rect(8, 8, 200, 140);
    w->ramka = CellFrame();
    w->selectColor = Color{1, 0.8f, 0.45f, 1};
    w->PositionTimePressing = Rect(170, 576, 56, 56);
    w->TimePressingLabel = Label(Rect(236, 576, 360, 56), "NET_TURN_TIME", 24, TextAnchor::MiddleLeft);

    GameObject* mapObject = GameObject::Create("JMap_NetLevels", &go->transform());
    auto* rows = mapObject->AddComponent<JoyMapScroller>();
    // One cursor per column, chained by name; the end ones keep an empty neighbour. With three
    // columns Cursor1 has only a right, Cursor2 both and Cursor3 only a left.
    for (int i = 1; i <= Gui_NetLevels::COUNT_LEVELS_ON_ROW; ++i) {
        ControlEntry e;
        e.name = "Cursor" + std::to_string(i);
        if (i > 1) e.left = "Cursor" + std::to_string(i - 1);
        if (i < Gui_NetLevels::COUNT_LEVELS_ON_ROW) e.right = "Cursor" + std::to_string(i + 1);
        GameObject* place = GameObject::Create(e.name, &mapObject->transform());
        e.position = place;
        // Cursors and controls grow together, so an index means the same column in both.
        rows->cursors.emplace_back(place);
        rows->controls.push_back(std::move(e));
    }
    rows->StartState = "Cursor1";
    w->jMapScroller = Ref<JoyMapScroller>(rows);
    return go;
}

} // namespace

void NetListTemplates::Register() {
    if (!Resources::HasTemplate(kNetGamers))
        Resources::RegisterTemplate(kNetGamers, [] { return NetGamers(kNetGamers); });
    if (!Resources::HasTemplate(kNetLevels))
        Resources::RegisterTemplate(kNetLevels, [] { return NetLevels(kNetLevels); });
}

} // namespace bd
