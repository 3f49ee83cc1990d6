/*
 * Builds the three friends windows as ready game objects. Each builder creates the object, adds
 * the window component with its frame and header, fills in the component's rectangles, styles,
 * labels and pictures, and then attaches a gamepad map. The pictures are painted by the small
 * functions above the builders, which go through Picture for their names. The gift and ask windows
 * show a grid of friend cells and share its settings through Cells, while the social list shows
 * rows with check boxes. Positions are plain numbers fitted to one another, so a change to one
 * size usually means changing its neighbours.
 */
#include "content/FriendsTemplates.h"

#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "content/art/Painter.h"
#include "engine/core/GameObject.h"
#include "net/Gui_Friends.h"
#include "net/Gui_FriendsRequest.h"
#include "net/Gui_VKFriendsList.h"

#include <cmath>
#include <functional>
#include <string>

namespace bd {

namespace {

using namespace kit;

constexpr Color kPaper{0.97f, 0.93f, 0.82f, 1};
constexpr Color kPaperEdge{0.55f, 0.38f, 0.2f, 1};
constexpr Color kGoldColor{1.0f, 0.8f, 0.15f, 1};

// Puts the name under a common prefix, so "Frame" becomes "Art/Friends/Frame" and cannot clash
// with a "Frame" drawn for other windows.
TexturePtr Picture(const std::string& name, int w, int h, const std::function<void(Painter&)>& draw) {
    return DrawnPicture("Art/Friends/" + name, w, h, draw);
}

// An envelope of 72 x 50 with its flap; `mark` draws the sign on it.
void Envelope(Painter& p, const std::function<void(Painter&)>& mark) {
    // Painted back to front: this shadow lies one pixel right of the paper and three below it, so
    // only its lower and right edges stay visible.
    p.FillRoundRect(Rect(3, 6, 68, 44), 5, Color{0, 0, 0, 0.25f});
    p.FillRoundRect(Rect(2, 3, 68, 44), 5, kPaper);
    p.StrokeRoundRect(Rect(2, 3, 68, 44), 5, 2, kPaperEdge);
    p.Line({4, 6}, {36, 28}, 2, kPaperEdge);
    p.Line({68, 6}, {36, 28}, 2, kPaperEdge);
    // An empty function is allowed and leaves the envelope plain; calling it without this test
    // would throw.
    if (mark) mark(p);
}

// The rim and the inner ring are inset by fixed pixels, not by a share of the radius, so r has to
// be above 6. With the letter icons' 12 the gold disc gets 9.5 and the ring 6.
void Coin(Painter& p, Vec2 c, float r) {
    p.FillCircle(c, r, Color{0.7f, 0.5f, 0.05f, 1});
    p.FillCircle(c, r - 2.5f, kGoldColor);
    p.Ring(c, r - 6, 1.5f, Color{0.8f, 0.6f, 0.1f, 1});
}

void Crystal(Painter& p, Vec2 c, float r) {
    p.FillPolygon(
        {{c.x, c.y - r}, {c.x + r * 0.8f, c.y - r * 0.2f}, {c.x, c.y + r}, {c.x - r * 0.8f, c.y - r * 0.2f}},
        Color{0.15f, 0.55f, 0.85f, 1});
    // The lighter facet covers the upper right part only, which makes the flat diamond look cut.
    // With r = 12 around (36, 32) the diamond runs from y 20 to 44 and the facet from 23 to 36.8.
    p.FillPolygon({{c.x, c.y - r + 3}, {c.x + r * 0.5f, c.y - r * 0.2f}, {c.x, c.y + r * 0.4f}},
                  Color{0.65f, 0.92f, 1, 1});
}

void Heart(Painter& p, Vec2 c, float r) {
    const Color red{0.9f, 0.15f, 0.25f, 1};
    // Two discs and a triangle make the shape. The discs sit 0.45 r off the middle with a radius
    // of 0.5 r, so they overlap there and leave no gap; the triangle's upper corners at 0.93 r
    // stay just within their outer reach of 0.95 r.
    p.FillCircle({c.x - r * 0.45f, c.y - r * 0.2f}, r * 0.5f, red);
    p.FillCircle({c.x + r * 0.45f, c.y - r * 0.2f}, r * 0.5f, red);
    p.FillPolygon({{c.x - r * 0.93f, c.y}, {c.x + r * 0.93f, c.y}, {c.x, c.y + r * 0.9f}}, red);
}

void Key(Painter& p, Vec2 c, float r) {
    const Color gold{0.85f, 0.62f, 0.1f, 1};
    p.Ring({c.x - r * 0.5f, c.y}, r * 0.4f, r * 0.22f, gold);
    // The shaft starts where the bow ends: the ring's centre is 0.5 r to the left and its radius
    // 0.4 r, which leaves 0.1 r. The two teeth hang from the shaft near its far end.
    p.Line({c.x - r * 0.1f, c.y}, {c.x + r, c.y}, r * 0.22f, gold);
    p.Line({c.x + r * 0.75f, c.y}, {c.x + r * 0.75f, c.y + r * 0.4f}, r * 0.2f, gold);
    p.Line({c.x + r * 0.45f, c.y}, {c.x + r * 0.45f, c.y + r * 0.3f}, r * 0.2f, gold);
}

// The letter icons before sending: an envelope with what it brings.
TexturePtr LetterIcon(const std::string& name, void (*sign)(Painter&, Vec2, float)) {
    // Coin, Crystal, Heart and Key share one signature so that any of them can be passed as the
    // sign. The pale disc of radius 15 keeps the sign readable on the paper, and a sign of radius
    // 12 stays inside it.
    return Picture(name, 72, 52, [sign](Painter& p) {
        Envelope(p, [sign](Painter& q) {
            q.FillCircle({36, 32}, 15, Color{1, 1, 1, 0.9f});
            sign(q, {36, 32}, 12);
        });
    });
}

// A sent letter: the closed envelope with a green tick.
TexturePtr SentLetter() {
    return Picture("SentLetter", 72, 52, [](Painter& p) {
        Envelope(p, [](Painter& q) {
            q.FillCircle({54, 36}, 13, Color{0.2f, 0.65f, 0.25f, 1});
            q.Line({47, 36}, {52, 42}, 3.5f, Color::White());
            q.Line({52, 42}, {61, 30}, 3.5f, Color::White());
        });
    });
}

// The add-friend sign: a figure with a plus.
TexturePtr NewFriendIcon() {
    return Picture("NewFriend", 64, 64, [](Painter& p) {
        const Color body{0.45f, 0.35f, 0.25f, 1};
        p.FillCircle({26, 20}, 11, body);
        p.FillRoundRect(Rect(8, 34, 36, 24), 12, body);
        const Color plus{0.2f, 0.65f, 0.25f, 1};
        p.FillCircle({48, 44}, 13, plus);
        // Both bars of the plus are centred on the green disc at (48, 44): 46 + 4 / 2 by 35 + 18 /
        // 2, and 39 + 18 / 2 by 42 + 4 / 2.
        p.FillRoundRect(Rect(46, 35, 4, 18), 2, Color::White());
        p.FillRoundRect(Rect(39, 42, 18, 4), 2, Color::White());
    });
}

// The frame around a friend's picture.
TexturePtr Frame() {
    return Picture("Frame", 100, 100, [](Painter& p) {
        // Only outlines are drawn and the middle stays clear, so the friend's picture is not
        // covered.
        p.StrokeRoundRect(Rect(2, 2, 96, 96), 10, 5, Color{0.62f, 0.42f, 0.16f, 1});
        p.StrokeRoundRect(Rect(5, 5, 90, 90), 8, 1.5f, Color{0.95f, 0.8f, 0.45f, 1});
    });
}

// The level sign before a friend's level.
TexturePtr LevelIcon() {
    return Picture("Level", 32, 32, [](Painter& p) {
        p.FillPolygon(Painter::StarPoints({16, 17}, 14, 6, 5), kGoldColor);
    });
}

// Wrapping is off, so a long name stays on one line instead of running down into the parts below
// it.
TextStyle Text(int size, TextAnchor anchor, Color color = kInk) {
    TextStyle s;
    s.fontSize = size;
    s.textAnchor = anchor;
    s.textColor = color;
    s.wordWrap = false;
    return s;
}

// The cell parts both friends windows share.
template <class W> void Cells(W* w) {
    // A template because it needs nothing but the field names: any window class that has all of
    // them can be passed.
    w->buttonStyle = "box";
    w->overColor = Color{1.12f, 1.08f, 0.95f, 1};
    w->buttonRect = Rect(8, 8, 208, 150);
    // The cell and the gap fix the grid. Across, 3 x (208 + 16) = 672 is the full client width of
    // both windows; down, 150 + 16 = 166 is the height of a row, and two rows give the 332 of
    // their lists. Change these together.
    w->gaps = Vec2{16, 16};
    w->ramka = Frame();
    w->ramkaRect = Rect(-4, -4, 8, 8);
    w->sendedLetter = SentLetter();
    w->startLetterRect = Rect(118, 14, 72, 52);
    w->sendedLetterRect = Rect(156, 112, 44, 32);
    w->newFriendIcon = NewFriendIcon();
    // Centred on the 90 x 90 avatar both windows use: 13 + 64 + 13 = 90.
    w->newFriendIconRect = Rect(13, 13, 64, 64);
    w->nameStyle = Text(18, TextAnchor::MiddleCenter);
    w->nameRect = Rect(4, 94, -8, -124);
}

// A check box, ticked or not.
TexturePtr CheckBox(bool on) {
    return Picture(on ? "CheckOn" : "CheckOff", 32, 32, [on](Painter& p) {
        p.FillRoundRect(Rect(2, 2, 28, 28), 6, Color{1, 1, 1, 0.9f});
        p.StrokeRoundRect(Rect(2, 2, 28, 28), 6, 2.5f, kPaperEdge);
        // Both states share the box drawn so far, so ticking changes nothing but the tick. Their
        // names differ too, since they are two separate pictures.
        if (!on) return;
        const Color green{0.2f, 0.6f, 0.2f, 1};
        p.Line({8, 16}, {14, 23}, 4, green);
        p.Line({14, 23}, {25, 8}, 4, green);
    });
}

TexturePtr SearchIcon() {
    return Picture("Search", 32, 32, [](Painter& p) {
        p.Ring({13, 13}, 8, 3, kPaperEdge);
        // The handle begins on the ring: 13 plus 8 along the diagonal is about 18.7.
        p.Line({19, 19}, {28, 28}, 4, kPaperEdge);
    });
}

TexturePtr ClearIcon() {
    return Picture("Clear", 24, 24, [](Painter& p) {
        p.Line({5, 5}, {19, 19}, 3.5f, Color::White());
        p.Line({19, 5}, {5, 19}, 3.5f, Color::White());
    });
}

// The social network's sign in the header line.
TexturePtr NetworkIcon() {
    return Picture("Network", 40, 40, [](Painter& p) {
        p.FillRoundRect(Rect(2, 2, 36, 36), 8, Color{0.27f, 0.45f, 0.68f, 1});
        p.FillCircle({15, 17}, 5, Color::White());
        p.FillCircle({26, 17}, 5, Color::White());
        p.FillRoundRect(Rect(8, 24, 25, 8), 4, Color::White());
    });
}

TexturePtr RowSeparator() {
    return Picture("RowSeparator", 64, 4, [](Painter& p) {
        p.FillRoundRect(Rect(0, 1, 64, 2), 1, Color{0.55f, 0.38f, 0.2f, 0.6f});
    });
}

} // namespace

GameObject* FriendsTemplates::SocialList(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    // Client area 592 x 546: the network's line with the search, the text, five rows, the note and
    // the two buttons.
    auto* w = Window<Gui_VKFriendsList>(go, Rect(0, 0, 640, 594), "FRIENDS_INVITE_HEADER");
    w->vkIcon = Icon(Rect(0, 36, 36, 36), NetworkIcon());
    w->vkHeader = kit::Label(Rect(42, 36, 48, 36), "", 22, TextAnchor::MiddleLeft);
    // Set as finished text, while the other labels are given the id of a text.
    w->vkHeader.text = "VK";
    w->friendsLabel = kit::Label(Rect(92, 36, 190, 36), "FRIENDS_INVITE_LIST", 20, TextAnchor::MiddleLeft);
    w->searchRect = Rect(288, 36, 260, 36);
    w->searchIcon = Icon(Rect(292, 40, 28, 28), SearchIcon());
    w->buttonSearchDel = Button(Rect(552, 36, 40, 36), "");
    w->buttonSearchDel.icon = Icon(Rect(8, 6, 24, 24), ClearIcon());
    w->mainLabel = Label(Rect(0, 78, 592, 30), "FRIENDS_INVITE_CHOOSE", 20);
    w->scroller.scrollRect = Rect(0, 112, 592, 320);
    // Five rows fill the view: 5 x 64 = 320. Within a row the button takes 2 to 60, the separator
    // 60 to 62, and the last 2 pixels are the gap to the next row.
    w->scroller.oneRecordSize = 64;
    w->scroller.moveElasticFriction = 4;
    w->scroller.lastCellSpaceFactor = 0.1f;
    w->buttonStyle = "box";
    w->overColor = Color{1.12f, 1.08f, 0.95f, 1};
    w->buttonRect = Rect(8, 2, 576, 58);
    w->avatarRect = Rect(6, 3, 52, 52);
    w->nameRect = Rect(70, 0, 420, 58);
    w->nameStyle = Text(20, TextAnchor::MiddleLeft);
    w->checkBoxRect = Rect(530, 13, 32, 32);
    w->checkBoxIcon = CheckBox(true);
    w->checkBoxOffIcon = CheckBox(false);
    w->separatorRect = Rect(0, 60, 576, 2);
    w->separatorIcon = RowSeparator();
    w->selectLabel = Label(Rect(0, 438, 592, 28), "FRIENDS_INVITE_TICKED", 18);
    w->postToWallId = "FRIENDS_INVITE_TEXT";
    // The pair is centred: 96 free on the left, 180 + 40 + 180 for the buttons and their gap, 96
    // free on the right.
    w->buttonOk = Button(Rect(96, 478, 180, 56), "DIALOG_OK");
    w->buttonCancel = Button(Rect(316, 478, 180, 56), "FRIENDS_CANCEL");
    AddJoyMap(go, "JoyMap", {"Ok", "Cancel"}, "Ok");
    return go;
}

GameObject* FriendsTemplates::Request(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    // Client area 672 x 496: under the header the text, two rows of cells in view, send-all.
    auto* w = Window<Gui_FriendsRequest>(go, Rect(0, 0, 720, 544), "FRIENDS_REQUEST_HEADER");
    Cells(w);
    w->mainLabel = Label(Rect(0, 34, 672, 40), "FRIEND_NEED_LIFE", 22);
    w->avatarRect = Rect(0, 0, 90, 90);
    w->letterIconLive = LetterIcon("LetterLife", Heart);
    w->letterIconKey = LetterIcon("LetterKey", Key);
    w->scroller.scrollRect = Rect(0, 78, 672, 332);
    w->scroller.oneRecordSize = 166;
    w->scroller.moveElasticFriction = 4;
    w->scroller.lastCellSpaceFactor = 0.1f;
    w->sendAllBtn = Rect(226, 424, 220, 60);
    w->sendAllIcon = Picture("SendAll", 40, 40, [](Painter& p) {
        p.FillRoundRect(Rect(2, 8, 36, 26), 4, kPaper);
        p.StrokeRoundRect(Rect(2, 8, 36, 26), 4, 2, kPaperEdge);
        p.Line({4, 10}, {20, 22}, 2, kPaperEdge);
        p.Line({36, 10}, {20, 22}, 2, kPaperEdge);
    });
    // Measured inside the 220 x 60 button: the icon ends at 12 + 40 = 52, where the label's area
    // starts.
    w->sendAllRect = Rect(12, 10, 40, 40);
    w->sendAllLabel =
        kit::Label(Rect(52, 0, 160, 60), "FRIENDS_SEND_ALL", 22, TextAnchor::MiddleCenter, kText);
    AddJoyMap(go, Gui_FriendsRequest::kJoyMap, {"SendAll"}, "SendAll");
    return go;
}

GameObject* FriendsTemplates::Gift(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    // Client area 672 x 518: under the header the text, two rows of three cells, send-all and its note.
    auto* w = Window<Gui_Friends>(go, Rect(0, 0, 720, 566), "FRIENDS_HEADER");
    w->mainTextLabel = Label(Rect(0, 34, 672, 40), "FRIENDS_GIFT_TEXT", 22);
    w->gamersRect = Rect(0, 78, 672, 332);
    Cells(w);
    w->avatarSize = Vec2{90, 90};
    w->sendLetterIconGold = LetterIcon("LetterGold", Coin);
    w->sendLetterIconCristal = LetterIcon("LetterCrystal", Crystal);
    w->levelIcon = LevelIcon();
    w->levelIconRect = Rect(10, 122, 22, 22);
    w->levelStyle = Text(18, TextAnchor::UpperLeft);
    w->levelRect = Rect(36, 122, 0, 0);
    w->sendAllButton = Button(Rect(226, 418, 220, 60), "FRIENDS_SEND_ALL");
    w->sendAllTextLabel = Label(Rect(0, 482, 672, 32), "FRIENDS_SEND_ALL_TEXT", 18);
    // One name for each cell in view, two rows of three, and one for the button below. Showing
    // more cells at once needs more names here.
    std::initializer_list<const char*> controls = {"Button1", "Button2", "Button3", "Button4",
                                                   "Button5", "Button6", "SendAll"};
    GameObject* map = AddJoyMap(go, Gui_Friends::kJoyMap, controls, "SendAll");
    // The cells are visited once the window has friends for them.
    for (ControlEntry& c : map->GetComponent<JoyMap>()->controls)
        c.skip = c.name != "SendAll";
    return go;
}

} // namespace bd
