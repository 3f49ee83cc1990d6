/*
 * Places GUI controls automatically by running the same calls in several passes. In the Layout
 * pass each call adds an entry to the open group and gets a dummy rectangle; closing an area, or
 * ending the pass for implicit roots, solves the sizes. Later passes replay the calls and hand out
 * the solved rectangles by position, so a component must make the same calls in the same order in
 * each pass. The trees are kept per component in one static state until the next BeginFrame.
 * Scroll contents are solved later, when the view is opened outside the Layout pass.
 */
#include "engine/gui/GUILayout.h"

#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIDraw.h"
#include "engine/gui/GUIText.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace bd {

namespace {

// Flexible spaces outweigh stretching controls so much that they take nearly all spare room.
constexpr float kFlexWeight = 10000;
// Returned for every placement in the Layout pass, when no real position is known yet.
const Rect kDummyRect{0, 0, 1, 1};

struct Group;

// One slot of a group: a control, a space, a nested group or a scroll view. Its width may lie
// between minW and maxW, while its height has only a minimum. After solving, `rect` is relative to
// the enclosing area or scroll contents, not to the parent group.
struct Entry {
    float minW = 0, maxW = 0, minH = 0;
    RectOffset margin;
    bool stretchW = false, stretchH = false;
    float weightW = 1, weightH = 1;
    // Height was set explicitly, so CalcHeight must not replace it with the measured height of
    // wrapped text.
    bool fixedH = false;
    // Width bounds from the options (negative: none); they hold over a group's own widths too.
    float optMinW = -1, optMaxW = -1;
    std::unique_ptr<Group> group;
    std::unique_ptr<Group> content; // a scroll view's contents, laid out on their own
    // Wrapped text gets its height from the width it is given.
    std::optional<std::pair<GUIStyle, GUIContent>> wrap;
    Rect rect;
};

// A row or column of entries. Outside the Layout pass `cursor` is the index of the entry the next
// call receives, and the computed widths and height include the padding.
struct Group {
    bool vertical = true;
    bool area = false;
    bool implicit = false;
    bool scroll = false; // the contents of a scroll view
    RectOffset padding;
    std::vector<Entry> entries;
    size_t cursor = 0;
    Rect size; // areas: their rectangle's size
    float minW = 0, maxW = 0, minH = 0;

    // Goes through nested groups and scroll contents too, so that a whole tree can be replayed
    // from its first entry.
    void Rewind() {
        cursor = 0;
        for (auto& e : entries) {
            if (e.group) e.group->Rewind();
            if (e.content) e.content->Rewind();
        }
    }
};

// The layout of one component. `stack` holds the open groups without owning them; the owners are
// `areas`, `temps` and the entries, each through unique_ptr, so these pointers survive growth of
// the vectors.
struct PassLayout {
    std::vector<std::unique_ptr<Group>> areas;
    size_t areaCursor = 0;
    std::vector<Group*> stack;
    // Groups for calls that have no counterpart from the Layout pass; they live until the
    // component's next BeginPass.
    std::vector<std::unique_ptr<Group>> temps;
    Rect lastRect;
};

// `cur` points into the map, whose elements stay in place when others are inserted. Outside a pass
// it is null and Cur falls back to `scratch`.
struct LayoutState {
    std::map<const Component*, PassLayout> layouts;
    PassLayout* cur = nullptr;
    PassLayout scratch; // calls made outside any pass
    bool layoutPass = true;
};

LayoutState& L() {
    static LayoutState s;
    return s;
}

PassLayout& Cur() {
    LayoutState& s = L();
    return s.cur ? *s.cur : s.scratch;
}

// The maximum is applied last and so wins a conflict: a minimum of 100 with a maximum of 60 gives
// 60 for both widths.
void BoundWidth(Entry& e) {
    if (e.optMinW >= 0) {
        e.minW = std::max(e.minW, e.optMinW);
        e.maxW = std::max(e.maxW, e.minW);
    }
    if (e.optMaxW >= 0) {
        e.maxW = std::min(e.maxW, e.optMaxW);
        e.minW = std::min(e.minW, e.maxW);
    }
}

// Works from the leaves up: a column is as wide as its widest entry, a row as the sum of its
// entries. Margins add up rather than overlap. A row of 30 and 50 with margins of 2 on each side
// and padding of 5 on each side needs 34 + 54 + 10 = 98.
void CalcWidth(Group& g) {
    g.minW = g.maxW = 0;
    for (auto& e : g.entries) {
        if (e.group) {
            CalcWidth(*e.group);
            e.minW = e.group->minW;
            e.maxW = e.group->maxW;
            // The group's own widths have just replaced those set by the options, so the bounds
            // are applied again.
            BoundWidth(e);
        }
        float m = static_cast<float>(e.margin.horizontal());
        if (g.vertical) {
            g.minW = std::max(g.minW, e.minW + m);
            g.maxW = std::max(g.maxW, e.maxW + m);
        } else {
            g.minW += e.minW + m;
            g.maxW += e.maxW + m;
        }
    }
    g.minW += static_cast<float>(g.padding.horizontal());
    g.maxW += static_cast<float>(g.padding.horizontal());
}

// Hands widths down from parent to child, so CalcWidth must have run on the whole tree before. An
// entry keeps at least its minW, even if it then sticks out of the group.
void SetHorizontal(Group& g, float x, float w) {
    float ix = x + static_cast<float>(g.padding.left);
    float iw = w - static_cast<float>(g.padding.horizontal());
    if (g.vertical) {
        for (auto& e : g.entries) {
            float avail = iw - static_cast<float>(e.margin.horizontal());
            e.rect.x = ix + static_cast<float>(e.margin.left);
            e.rect.width = e.stretchW ? std::max(avail, e.minW) : std::min(e.maxW, std::max(avail, e.minW));
            // A stretching entry ignores maxW above, so an explicit maximum has to be enforced
            // separately.
            if (e.optMaxW >= 0) e.rect.width = std::min(e.rect.width, std::max(e.optMaxW, e.minW));
            if (e.group) SetHorizontal(*e.group, e.rect.x, e.rect.width);
        }
        return;
    }
    float sumMax = 0, shrinkable = 0, weights = 0;
    for (auto& e : g.entries) {
        sumMax += e.maxW + static_cast<float>(e.margin.horizontal());
        shrinkable += e.maxW - e.minW;
        if (e.stretchW) weights += e.weightW;
    }
    // Too little room is taken from each entry in proportion to what it can give up. Two entries
    // of 50 to 100 in 150 units: 50 too many of 100 shrinkable gives 0.5, so each becomes 75.
    float shrink = sumMax > iw && shrinkable > 0 ? std::min(1.0f, (sumMax - iw) / shrinkable) : 0.0f;
    float extra = sumMax < iw && weights > 0 ? iw - sumMax : 0.0f;
    float cursor = ix;
    for (auto& e : g.entries) {
        float width = e.maxW - (e.maxW - e.minW) * shrink;
        // Spare room is shared by weight. With 100 units to spare, a stretching button of weight 1
        // next to a flexible space gets only about 0.01.
        if (e.stretchW && extra > 0) width += extra * e.weightW / weights;
        // What the cap cuts off is not shared out again among the other entries.
        if (e.optMaxW >= 0) width = std::min(width, std::max(e.optMaxW, e.minW));
        cursor += static_cast<float>(e.margin.left);
        e.rect.x = cursor;
        e.rect.width = width;
        cursor += width + static_cast<float>(e.margin.right);
        if (e.group) SetHorizontal(*e.group, e.rect.x, e.rect.width);
    }
}

// Needs the widths from SetHorizontal, because wrapped text is measured at the width it was given.
// Scroll contents are not visited, so a tall list does not make its view taller.
void CalcHeight(Group& g) {
    g.minH = 0;
    for (auto& e : g.entries) {
        if (e.group) {
            CalcHeight(*e.group);
            e.minH = e.group->minH;
        } else if (e.wrap && !e.fixedH) {
            e.minH = e.wrap->first.CalcHeight(e.wrap->second, e.rect.width);
        }
        float m = static_cast<float>(e.margin.vertical());
        if (g.vertical)
            g.minH += e.minH + m;
        else
            g.minH = std::max(g.minH, e.minH + m);
    }
    g.minH += static_cast<float>(g.padding.vertical());
}

// Heights have no shrinking step as widths do: entries that need more than the group has run past
// its bottom.
void SetVertical(Group& g, float y, float h) {
    float iy = y + static_cast<float>(g.padding.top);
    float ih = h - static_cast<float>(g.padding.vertical());
    if (!g.vertical) {
        for (auto& e : g.entries) {
            float avail = ih - static_cast<float>(e.margin.vertical());
            e.rect.y = iy + static_cast<float>(e.margin.top);
            e.rect.height = e.stretchH ? std::max(avail, e.minH) : e.minH;
            if (e.group) SetVertical(*e.group, e.rect.y, e.rect.height);
        }
        return;
    }
    float sum = 0, weights = 0;
    for (auto& e : g.entries) {
        sum += e.minH + static_cast<float>(e.margin.vertical());
        if (e.stretchH) weights += e.weightH;
    }
    // In a column of 200 whose entries need 120, a single flexible space gets the other 80 and
    // pushes what follows it to the bottom.
    float extra = sum < ih && weights > 0 ? ih - sum : 0.0f;
    float cursor = iy;
    for (auto& e : g.entries) {
        float height = e.minH;
        if (e.stretchH && extra > 0) height += extra * e.weightH / weights;
        cursor += static_cast<float>(e.margin.top);
        e.rect.y = cursor;
        e.rect.height = height;
        cursor += height + static_cast<float>(e.margin.bottom);
        if (e.group) SetVertical(*e.group, e.rect.y, e.rect.height);
    }
}

// The order is fixed: heights depend on final widths, and positions on both. Coordinates start at
// 0, 0 because BeginArea pushes a GUI group at the area's corner.
void Solve(Group& area) {
    CalcWidth(area);
    SetHorizontal(area, 0, area.size.width);
    CalcHeight(area);
    SetVertical(area, 0, area.size.height);
}

// Options are applied in order, so a later one overrides an earlier one of the same kind. The
// width bounds are only recorded in the loop and enforced at the end, which makes the order of
// minimum and maximum irrelevant.
void ApplyOptions(Entry& e, GUILayout::Options options) {
    for (const auto& o : options) {
        switch (o.kind) {
        case GUILayout::Option::Kind::Width:
            e.minW = e.maxW = o.value;
            // Recorded as bounds too, so that a fixed width also holds for a group, whose widths
            // are recomputed, and against a later ExpandWidth.
            e.optMinW = e.optMaxW = o.value;
            e.stretchW = false;
            break;
        case GUILayout::Option::Kind::MinWidth:
            e.optMinW = o.value;
            break;
        case GUILayout::Option::Kind::MaxWidth:
            e.optMaxW = o.value;
            break;
        case GUILayout::Option::Kind::Height:
            e.minH = o.value;
            e.fixedH = true;
            e.stretchH = false;
            break;
        case GUILayout::Option::Kind::ExpandWidth:
            e.stretchW = o.value != 0;
            break;
        case GUILayout::Option::Kind::ExpandHeight:
            e.stretchH = o.value != 0;
            break;
        }
    }
    BoundWidth(e);
}

Group* OpenImplicitRoot();

// A control used with no area open gets a root of the size of the screen, created on first need.
Group* Top() {
    PassLayout& p = Cur();
    if (p.stack.empty()) return OpenImplicitRoot();
    return p.stack.back();
}

// Areas are matched between passes by their order of opening, not by their rectangles.
Group* TakeArea(bool implicit) {
    PassLayout& p = Cur();
    if (L().layoutPass) {
        p.areas.push_back(std::make_unique<Group>());
        Group* g = p.areas.back().get();
        g->area = true;
        g->implicit = implicit;
        return g;
    }
    if (p.areaCursor < p.areas.size()) {
        Group* g = p.areas[p.areaCursor++].get();
        // BeginPass resets only the area cursor; the cursors inside the tree are reset here, when
        // the area is opened again.
        g->Rewind();
        return g;
    }
    // More areas than the Layout pass saw: lay them out as empty.
    p.temps.push_back(std::make_unique<Group>());
    p.temps.back()->area = true;
    p.temps.back()->implicit = implicit;
    return p.temps.back().get();
}

Group* OpenImplicitRoot() {
    Group* g = TakeArea(true);
    g->size = {0, 0, GUI::screenSize.x, GUI::screenSize.y};
    Cur().stack.push_back(g);
    return g;
}

// Next rectangle of the open group: recorded in the Layout pass, handed out in the others.
Rect Place(Entry&& e) {
    PassLayout& p = Cur();
    Group* g = Top();
    if (L().layoutPass) {
        g->entries.push_back(std::move(e));
        p.lastRect = kDummyRect;
        return kDummyRect;
    }
    // A call beyond the recorded entries gets an empty rectangle instead of reading past the end.
    // The entry passed in is ignored in these passes.
    Rect r = g->cursor < g->entries.size() ? g->entries[g->cursor++].rect : Rect{};
    p.lastRect = r;
    return r;
}

// Starts from the natural size, then lets the style's fixed sizes override it, and the caller's
// options override both.
Entry ControlEntry(const GUIContent& content, const GUIStyle& style, GUILayout::Options options) {
    Entry e;
    Vec2 size = style.CalcSize(content);
    e.minW = e.maxW = size.x;
    e.minH = size.y;
    e.margin = style.margin;
    e.stretchW = style.stretchWidth;
    e.stretchH = style.stretchHeight;
    if (style.wordWrap && !content.text.empty() && style.fixedHeight <= 0) {
        // Wrapped text may narrow down to its longest word.
        FontDesc f = GUIText::SpecOf(style);
        float longest = 0;
        size_t i = 0;
        const std::string& t = content.text;
        // Running up to and including t.size() covers the last word, which has no separator after
        // it; `end + 1` then passes the size and ends the loop.
        while (i <= t.size()) {
            size_t end = t.find_first_of(" \n", i);
            if (end == std::string::npos) end = t.size();
            longest = std::max(longest, GUIText::MeasureWidth(f, std::string_view(t).substr(i, end - i)));
            i = end + 1;
        }
        float floor = longest + static_cast<float>(style.padding.horizontal());
        if (content.image) floor += static_cast<float>(content.image->width());
        // The floor may not exceed the natural width, or minW would be larger than maxW.
        e.minW = std::min(e.maxW, floor);
        // Copies are kept because the height is measured only when the area is solved, after the
        // caller's style and content may be gone.
        e.wrap.emplace(style, content);
    }
    if (style.fixedWidth > 0) {
        e.minW = e.maxW = style.fixedWidth;
        e.stretchW = false;
    }
    if (style.fixedHeight > 0) {
        e.minH = style.fixedHeight;
        e.fixedH = true;
        e.stretchH = false;
    }
    ApplyOptions(e, options);
    return e;
}

void BeginLayoutGroup(bool vertical, const GUIStyle& style, GUILayout::Options options) {
    PassLayout& p = Cur();
    Group* parent = Top();
    if (L().layoutPass) {
        Entry e;
        e.group = std::make_unique<Group>();
        e.group->vertical = vertical;
        e.group->padding = style.padding;
        e.margin = style.margin;
        // Groups fill the width offered to them unless an option says otherwise.
        e.stretchW = true;
        ApplyOptions(e, options);
        // Taken before the entry is moved; the group itself stays at the same address because only
        // its unique_ptr moves.
        Group* g = e.group.get();
        parent->entries.push_back(std::move(e));
        p.stack.push_back(g);
        return;
    }
    Group* g = nullptr;
    if (parent->cursor < parent->entries.size()) {
        Entry& e = parent->entries[parent->cursor++];
        // Null when the Layout pass recorded something other than a group here. The empty
        // temporary group below then gives empty rectangles to everything inside, and the parent's
        // cursor still moves on by one.
        g = e.group.get();
        if (g) GUIDraw::Style(e.rect, {}, style);
    }
    if (!g) {
        p.temps.push_back(std::make_unique<Group>());
        g = p.temps.back().get();
    }
    g->cursor = 0;
    p.stack.push_back(g);
}

void EndLayoutGroup() {
    PassLayout& p = Cur();
    // An area, a scroll view or the implicit root is closed by its own call, not by this one.
    if (!p.stack.empty() && !p.stack.back()->area && !p.stack.back()->scroll) p.stack.pop_back();
}

} // namespace

// Drops all solved layouts, so each component needs a new Layout pass in the frame before its
// other passes can receive rectangles.
void GUILayout::BeginFrame() {
    LayoutState& s = L();
    s.layouts.clear();
    s.cur = nullptr;
    s.scratch = PassLayout{};
}

void GUILayout::BeginPass(Component* c, bool layoutPass) {
    LayoutState& s = L();
    s.layoutPass = layoutPass;
    PassLayout& p = s.layouts[c];
    // The Layout pass starts from nothing, while the others keep the solved areas and reset only
    // the replay state.
    if (layoutPass) p = PassLayout{};
    p.areaCursor = 0;
    p.stack.clear();
    p.temps.clear();
    p.lastRect = {};
    s.cur = &p;
}

void GUILayout::EndPass() {
    LayoutState& s = L();
    PassLayout& p = Cur();
    // Implicit roots have no closing call of their own, so they are solved here; explicit areas
    // were solved in EndArea.
    if (s.layoutPass)
        for (auto& a : p.areas)
            if (a->implicit) Solve(*a);
    p.stack.clear();
    s.cur = nullptr;
    // Calls made between passes then record into `scratch` and get dummy rectangles.
    s.layoutPass = true;
}

void GUILayout::BeginArea(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
    // Drawn before the group is pushed, since `rect` is still in the outer coordinates.
    GUIDraw::Style(rect, content, style);
    GUI::PushGroup(rect);
    Group* g = TakeArea(false);
    g->size = {0, 0, rect.width, rect.height};
    g->padding = style.padding;
    Cur().stack.push_back(g);
}

void GUILayout::EndArea() {
    PassLayout& p = Cur();
    // Groups left open inside the area are closed with it. GUI::EndGroup runs only when an
    // explicit area was found, pairing with the PushGroup in BeginArea.
    while (!p.stack.empty()) {
        Group* g = p.stack.back();
        p.stack.pop_back();
        if (g->area && !g->implicit) {
            if (L().layoutPass) Solve(*g);
            GUI::EndGroup();
            return;
        }
    }
}

void GUILayout::BeginHorizontal(const GUIStyle& style, Options options) {
    BeginLayoutGroup(false, style, options);
}
void GUILayout::EndHorizontal() {
    EndLayoutGroup();
}
void GUILayout::BeginVertical(const GUIStyle& style, Options options) {
    BeginLayoutGroup(true, style, options);
}
void GUILayout::EndVertical() {
    EndLayoutGroup();
}

// Stretches only along the direction of the open group and has no minimum size, so it vanishes
// when there is no spare room.
void GUILayout::FlexibleSpace() {
    Entry e;
    bool vertical = Top()->vertical;
    e.stretchW = !vertical;
    e.stretchH = vertical;
    e.weightW = e.weightH = kFlexWeight;
    Place(std::move(e));
}

void GUILayout::Space(float units) {
    Entry e;
    if (Top()->vertical)
        e.minH = units;
    else
        e.minW = e.maxW = units;
    e.fixedH = true;
    Place(std::move(e));
}

Rect GUILayout::GetRect(const GUIContent& content, const GUIStyle& style, Options options) {
    return Place(ControlEntry(content, style, options));
}

// Gives the dummy rectangle in the Layout pass. Controls, spaces and scroll views update it;
// opening a row or column does not.
Rect GUILayout::GetLastRect() {
    return Cur().lastRect;
}

namespace {
GUISkin& Skin() {
    if (!GUI::skin) GUI::skin = GUISkin::Default();
    return *GUI::skin;
}
} // namespace

void GUILayout::Label(const GUIContent& content, Options options) {
    Label(content, Skin().label, options);
}

void GUILayout::Label(const GUIContent& content, const GUIStyle& style, Options options) {
    Rect r = GetRect(content, style, options);
    if (Event::current().type != EventType::Layout) GUI::Label(r, content, style);
}

void GUILayout::Box(const GUIContent& content, Options options) {
    Box(content, Skin().box, options);
}

void GUILayout::Box(const GUIContent& content, const GUIStyle& style, Options options) {
    Rect r = GetRect(content, style, options);
    if (Event::current().type != EventType::Layout) GUI::Box(r, content, style);
}

bool GUILayout::Button(const GUIContent& content, Options options) {
    return Button(content, Skin().button, options);
}

bool GUILayout::Button(const GUIContent& content, const GUIStyle& style, Options options) {
    Rect r = GetRect(content, style, options);
    // Unlike Label and Box, also called in the Layout pass, there with the dummy rectangle.
    return GUI::Button(r, content, style);
}

bool GUILayout::Toggle(bool value, const GUIContent& content, Options options) {
    return Toggle(value, content, Skin().toggle, options);
}

bool GUILayout::Toggle(bool value, const GUIContent& content, const GUIStyle& style, Options options) {
    Rect r = GetRect(content, style, options);
    return GUI::Toggle(r, value, content, style);
}

std::string GUILayout::TextField(const std::string& text, int maxLength, Options options) {
    GUIStyle& style = Skin().textField;
    // An empty text is measured as one space, so the entry is never sized from an empty string.
    Rect r = GetRect(text.empty() ? GUIContent(" ") : GUIContent(text), style, options);
    return GUI::TextField(r, text, maxLength, style);
}

std::string GUILayout::TextArea(const std::string& text, int maxLength, Options options) {
    GUIStyle& style = Skin().textArea;
    Rect r = GetRect(text.empty() ? GUIContent(" ") : GUIContent(text), style, options);
    return GUI::TextArea(r, text, maxLength, style);
}

Vec2 GUILayout::BeginScrollView(Vec2 scroll, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                Options options) {
    PassLayout& p = Cur();
    Group* parent = Top();
    if (L().layoutPass) {
        Entry e;
        e.stretchW = e.stretchH = true;
        ApplyOptions(e, options);
        // Kept apart from `group`, so the size of the contents has no influence on the surrounding
        // layout.
        e.content = std::make_unique<Group>();
        e.content->scroll = true;
        Group* g = e.content.get();
        parent->entries.push_back(std::move(e));
        p.stack.push_back(g);
        p.lastRect = kDummyRect;
        // The ids the view takes in the other passes.
        for (int i = 0; i < 3; ++i)
            GUI::GetControlID();
        return scroll;
    }
    Group* g = nullptr;
    Rect r{};
    if (parent->cursor < parent->entries.size()) {
        Entry& e = parent->entries[parent->cursor++];
        r = e.rect;
        g = e.content.get();
    }
    if (!g) {
        p.temps.push_back(std::make_unique<Group>());
        g = p.temps.back().get();
        g->scroll = true;
    }
    // The contents at the view's width, narrowed by the vertical bar when they are taller.
    const GUIStyle& bar = Skin().verticalScrollbar;
    float barW = bar.fixedWidth > 0 ? bar.fixedWidth : 12;
    CalcWidth(*g);
    // Contents that cannot narrow to the view keep their minimum width and become wider than the
    // view.
    float w = std::max(g->minW, r.width);
    SetHorizontal(*g, 0, w);
    CalcHeight(*g);
    // In a view of 200 x 100 with a bar of 12, contents 150 tall are laid out again at 188.
    // Heights are measured a second time because narrower text may wrap into more lines.
    if (g->minH > r.height || alwaysShowVertical) {
        w = std::max(g->minW, r.width - barW);
        SetHorizontal(*g, 0, w);
        CalcHeight(*g);
    }
    // The contents get exactly the height they need, so flexible spaces directly in them have
    // nothing to share.
    SetVertical(*g, 0, g->minH);
    g->Rewind();
    p.lastRect = r;
    scroll = GUI::BeginScrollView(r, scroll, {0, 0, w, g->minH}, alwaysShowHorizontal, alwaysShowVertical);
    p.stack.push_back(g);
    return scroll;
}

void GUILayout::EndScrollView() {
    PassLayout& p = Cur();
    while (!p.stack.empty()) {
        Group* g = p.stack.back();
        // Implicit roots count as areas too, so a stray call cannot close what belongs to an outer
        // level.
        if (g->area) return; // no scroll view open inside this area
        p.stack.pop_back();
        if (g->scroll) break;
    }
    // The Layout pass never called GUI::BeginScrollView, so there is nothing to end.
    if (!L().layoutPass) GUI::EndScrollView();
}

float GUILayout::HorizontalSlider(float value, float leftValue, float rightValue, Options options) {
    GUIStyle& slider = Skin().horizontalSlider;
    Rect r = GetRect({}, slider, options);
    return GUI::HorizontalSlider(r, value, leftValue, rightValue, slider, Skin().horizontalSliderThumb);
}

float GUILayout::VerticalSlider(float value, float topValue, float bottomValue, Options options) {
    GUIStyle& slider = Skin().verticalSlider;
    Rect r = GetRect({}, slider, options);
    return GUI::VerticalSlider(r, value, topValue, bottomValue, slider, Skin().verticalSliderThumb);
}

int GUILayout::Toolbar(int selected, const std::vector<std::string>& texts, Options options) {
    return Toolbar(selected, texts, Skin().button, options);
}

int GUILayout::Toolbar(int selected, const std::vector<std::string>& texts, const GUIStyle& style,
                       Options options) {
    // Each button as wide as the widest text.
    std::string widest;
    // Below any real width, so the first text is taken even if it measures 0.
    float widestW = -1;
    for (const std::string& t : texts) {
        float w = style.CalcSize(GUIContent(t)).x;
        if (w > widestW) {
            widestW = w;
            widest = t;
        }
    }
    Entry e = ControlEntry(GUIContent(widest), style, {});
    const float n = static_cast<float>(std::max<size_t>(1, texts.size()));
    // The entry was measured for one button: three buttons with a widest of 40 need 120. The
    // options come afterwards and therefore apply to the whole bar, not to each button.
    e.minW *= n;
    e.maxW *= n;
    ApplyOptions(e, options);
    Rect r = Place(std::move(e));
    return GUI::Toolbar(r, selected, texts, style);
}

void GUILayout::ReadOnlyTextArea(const std::string& text, float height, Options options) {
    GUIStyle& style = Skin().textArea;
    Entry e = ControlEntry(text.empty() ? GUIContent(" ") : GUIContent(text), style, {Height(height)});
    // The height is set first inside ControlEntry, so a Height among the caller's options replaces
    // it.
    ApplyOptions(e, options);
    Rect r = Place(std::move(e));
    GUI::ReadOnlyTextArea(r, text, style);
}

} // namespace bd
