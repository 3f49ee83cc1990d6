/*
 * Runs the immediate-mode controls: a call takes an id, reacts to the current event, and draws
 * when that event is Repaint. Input and drawing therefore happen in different passes, and what
 * links them is shared static state, above all hotControl, which remembers the pressed control by
 * id. Positions pass through two layers, the offset of the open groups and then GUI::matrix, and
 * hit tests undo both. Groups push an offset and a clip together, so BeginGroup and EndGroup calls
 * must pair up. Ids depend on the number of calls made before, so the passes of a frame must make
 * the same calls in the same order.
 */
#include "engine/gui/GUI.h"

#include "engine/gui/Event.h"
#include "engine/gui/GUIDraw.h"
#include "engine/gui/GUIState.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace bd {

Mat4 GUI::matrix;
Color GUI::color = Color::White();
Color GUI::backgroundColor = Color::White();
Color GUI::contentColor = Color::White();
bool GUI::enabled = true;
int GUI::depth = 0;
// Stays null until a control first needs a style; Skin() then fills it in.
std::shared_ptr<GUISkin> GUI::skin;
int GUI::hotControl = 0;
int GUI::keyboardControl = 0;
bool GUI::changed = false;
Vec2 GUI::screenSize{1024, 768};

namespace {

GUISkin& Skin() {
    if (!GUI::skin) GUI::skin = GUISkin::Default();
    return *GUI::skin;
}

// The two tests use different spaces: the rectangle is checked in GUI coordinates, the visibility
// in raw screen pixels.
bool Over(const Rect& rect) {
    const Event& e = Event::current();
    return rect.Contains(e.mousePosition()) && GUIState::Get().MouseVisible(e.screenMouse);
}

// While one control holds the mouse the others do not light up, so dragging a slider across a
// button leaves the button plain.
bool Hovered(const Rect& rect, int id) {
    return GUI::enabled && Over(rect) && (GUI::hotControl == 0 || GUI::hotControl == id);
}

// The texture with the mask's alpha multiplied in, cached per pair and remade when either changes.
TexturePtr Masked(const TexturePtr& tex, const TexturePtr& mask) {
    // The sources are held weakly, so the cache does not keep them alive; the versions record
    // which contents the result was built from.
    struct Entry {
        std::weak_ptr<Texture> tex, mask;
        unsigned texVersion, maskVersion;
        TexturePtr result;
    };
    static std::map<std::pair<const Texture*, const Texture*>, Entry> cache;
    auto key = std::make_pair(tex.get(), mask.get());
    auto it = cache.find(key);
    // The key is a pair of raw addresses, which a new texture may reuse after an old one dies.
    // Locking the weak pointers proves that the entry belongs to these very objects.
    if (it != cache.end() && it->second.tex.lock() == tex && it->second.mask.lock() == mask &&
        it->second.texVersion == tex->version && it->second.maskVersion == mask->version)
        return it->second.result;
    // Bounds the cache by dropping everything at once. Results already handed out live on through
    // their own shared pointers.
    if (cache.size() > 256) cache.clear();
    // A copy, since its alpha is rewritten below and the source texture must keep its own pixels.
    Image img = tex->image();
    const Image& m = mask->image();
    if (!m.empty())
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                // Nearest-pixel lookup that stretches the mask over the image: with a mask 2 wide
                // and an image 8 wide, x = 3 reads column 0 and x = 5 reads column 1.
                int mx = std::min(m.width - 1, x * m.width / std::max(1, img.width));
                int my = std::min(m.height - 1, y * m.height / std::max(1, img.height));
                // Alpha is the top byte of a pixel. The product is scaled back to 0..255, so 200
                // under a mask of 128 gives 200 * 128 / 255 = 100.
                uint32_t a = (img.at(x, y) >> 24) * (m.at(mx, my) >> 24) / 255;
                img.at(x, y) = (img.at(x, y) & 0x00ffffffu) | (a << 24);
            }
    auto result = std::make_shared<Texture>(tex->name + "+" + mask->name, std::move(img));
    // Carried over so that the masked copy is sampled the same way as its source.
    result->filterMode = tex->filterMode;
    cache[key] = {tex, mask, tex->version, mask->version, result};
    return result;
}

// A slider's press, drag and release: a press over it takes the value under the pointer and holds
// the control until the release. `valueAt` maps the pointer's position to a value.
template <class ValueAt> float DragSlider(int id, bool over, float value, const ValueAt& valueAt) {
    Event& e = Event::current();
    // Other mouse buttons and disabled controls leave the value as it came in.
    if (!GUI::enabled || e.button != 0) return value;
    switch (e.type) {
    case EventType::MouseDown:
        if (over) {
            GUI::hotControl = id;
            value = valueAt(e.mousePosition());
            GUI::changed = true;
            e.Use();
        }
        break;
    case EventType::MouseDrag:
        // Tests the holder and not `over`, so the drag goes on when the pointer leaves the slider;
        // valueAt has to clamp such positions.
        if (GUI::hotControl == id) {
            value = valueAt(e.mousePosition());
            GUI::changed = true;
            e.Use();
        }
        break;
    case EventType::MouseUp:
        // The release only lets go; the value stays where the last press or drag put it.
        if (GUI::hotControl == id) {
            GUI::hotControl = 0;
            e.Use();
        }
        break;
    default:
        break;
    }
    return value;
}

} // namespace

bool GUI::MouseOver(const Rect& rect) {
    return Over(rect);
}

// Mixes the component's key with a running count of calls. A control that skips this call in one
// pass would shift the ids after it, and a press held in hotControl would then belong to another
// control.
int GUI::GetControlID() {
    GUIState& st = GUIState::Get();
    uint32_t id = st.componentKey * 2654435761u ^ static_cast<uint32_t>(++st.nextControl) * 40503u;
    // Clears the top bit so that the id is never negative as an int; a result of 0 becomes 1 below
    // because 0 means that no control holds the mouse.
    id &= 0x7fffffffu;
    return id ? static_cast<int>(id) : 1;
}

// Undoes GUIToScreenPoint in reverse order: first the matrix, then the group offset.
Vec2 GUI::ScreenToGUIPoint(Vec2 screen) {
    Vec2 p = matrix.Inverse().MultiplyPoint(Vec3(screen)).xy();
    return p - GUIState::Get().offset();
}

Vec2 GUI::GUIToScreenPoint(Vec2 gui) {
    return matrix.MultiplyPoint(Vec3(gui + GUIState::Get().offset())).xy();
}

// The rightmost factor acts first: the old matrix, then the shift of the pivot to the origin, the
// turn, and the shift back. The group offset is added because the matrix works on coordinates that
// already include it.
void GUI::RotateAroundPivot(float degrees, Vec2 pivot) {
    Vec3 p(pivot + GUIState::Get().offset());
    matrix =
        Mat4::Translate(p) * Mat4::Rotate(Quat::AngleAxis(degrees, {0, 0, 1})) * Mat4::Translate(-p) * matrix;
}

// Same order as the rotation. With an identity matrix, no open group, a pivot at x = 100 and a
// scale of 2, x = 110 becomes 10, then 20, then 120.
void GUI::ScaleAroundPivot(Vec2 scale, Vec2 pivot) {
    Vec3 p(pivot + GUIState::Get().offset());
    matrix = Mat4::Translate(p) * Mat4::Scale({scale.x, scale.y, 1}) * Mat4::Translate(-p) * matrix;
}

const DrawList& GUI::FrameDrawList() {
    return GUIState::Get().drawList;
}

void GUI::Label(const Rect& rect, const GUIContent& content) {
    Label(rect, content, Skin().label);
}

void GUI::Label(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
    GUIDraw::Style(rect, content, style);
}

void GUI::Box(const Rect& rect, const GUIContent& content) {
    Box(rect, content, Skin().box);
}

void GUI::Box(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
    GUIDraw::Style(rect, content, style);
}

// Press and release arrive in separate passes, joined by hotControl. The press is consumed at
// once, and the click is reported on release.
bool GUI::ButtonBehaviour(const Rect& rect, int id) {
    Event& e = Event::current();
    if (!enabled || e.button != 0) return false;
    switch (e.type) {
    case EventType::MouseDown:
        if (MouseOver(rect)) {
            hotControl = id;
            e.Use();
        }
        break;
    case EventType::MouseDrag:
        // Consumed so that a drag begun on this button does not reach other controls.
        if (hotControl == id) e.Use();
        break;
    case EventType::MouseUp:
        if (hotControl == id) {
            // Let go before the position is tested, so a release outside frees the mouse too but
            // answers false.
            hotControl = 0;
            e.Use();
            return MouseOver(rect);
        }
        break;
    default:
        break;
    }
    return false;
}

bool GUI::Button(const Rect& rect, const GUIContent& content) {
    return Button(rect, content, Skin().button);
}

bool GUI::Button(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
    int id = GetControlID();
    bool clicked = ButtonBehaviour(rect, id);
    if (GUIDraw::Repainting()) {
        bool hover = Hovered(rect, id);
        // Looks pressed only while the pointer is over it, which matches the rule that a release
        // outside is no click.
        GUIDraw::Style(rect, content, style, {hover, hover && hotControl == id, false});
    }
    return clicked;
}

bool GUI::Toggle(const Rect& rect, bool value, const GUIContent& content) {
    return Toggle(rect, value, content, Skin().toggle);
}

bool GUI::Toggle(const Rect& rect, bool value, const GUIContent& content, const GUIStyle& style) {
    int id = GetControlID();
    if (ButtonBehaviour(rect, id)) {
        value = !value;
        changed = true;
    }
    if (GUIDraw::Repainting()) {
        bool hover = Hovered(rect, id);
        GUIDraw::Style(rect, content, style, {hover, hover && hotControl == id, value});
    }
    return value;
}

int GUI::Toolbar(const Rect& rect, int selected, const std::vector<std::string>& texts) {
    return Toolbar(rect, selected, texts, Skin().button);
}

int GUI::Toolbar(const Rect& rect, int selected, const std::vector<std::string>& texts,
                 const GUIStyle& style) {
    // Also keeps the division below from having a zero divisor.
    if (texts.empty()) return selected;
    const float w = rect.width / static_cast<float>(texts.size());
    int chosen = selected;
    for (size_t i = 0; i < texts.size(); ++i) {
        const int index = static_cast<int>(i);
        const Rect r{rect.x + w * static_cast<float>(i), rect.y, w, rect.height};
        const int id = GetControlID();
        // Clicking the button that is already selected does not count as a change.
        if (ButtonBehaviour(r, id) && index != chosen) {
            chosen = index;
            changed = true;
        }
        if (GUIDraw::Repainting()) {
            bool hover = Hovered(r, id);
            // The "on" look follows the `selected` handed in, so the caller must store the answer
            // and pass it back for the new choice to show.
            GUIDraw::Style(r, texts[i], style, {hover, hover && hotControl == id, index == selected});
        }
    }
    return chosen;
}

float GUI::HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue) {
    return HorizontalSlider(rect, value, leftValue, rightValue, Skin().horizontalSlider,
                            Skin().horizontalSliderThumb);
}

float GUI::HorizontalSlider(const Rect& rect, float value, float leftValue, float rightValue,
                            const GUIStyle& slider, const GUIStyle& thumb) {
    // Taken before anything depends on the event, so the count of ids is the same in each pass.
    int id = GetControlID();
    float thumbW = thumb.fixedWidth > 0 ? thumb.fixedWidth : rect.height;
    auto valueAt = [&](float mx) {
        float span = rect.width - thumbW;
        // Centres the thumb under the pointer. With x = 0, a width of 220 and a thumb of 20, the
        // span is 200, and a pointer at 110 gives (110 - 10) / 200 = 0.5. A thumb that fills the
        // track leaves no span and yields leftValue.
        float t = span > 0 ? math::Clamp01((mx - rect.x - thumbW * 0.5f) / span) : 0.0f;
        return leftValue + (rightValue - leftValue) * t;
    };
    value = DragSlider(id, MouseOver(rect), value, [&](Vec2 p) { return valueAt(p.x); });
    if (GUIDraw::Repainting()) {
        GUIDraw::Style(rect, {}, slider);
        float range = rightValue - leftValue;
        // The signed range lets leftValue exceed rightValue: 7 on a slider from 10 to 0 gives -3 /
        // -10 = 0.3. Equal ends would divide by zero, so they place the thumb at the start.
        float t = range != 0 ? math::Clamp01((value - leftValue) / range) : 0.0f;
        float h = thumb.fixedHeight > 0 ? thumb.fixedHeight : rect.height;
        Rect tr{rect.x + t * (rect.width - thumbW), rect.y + (rect.height - h) * 0.5f, thumbW, h};
        bool hover = Hovered(tr, id);
        // Unlike a button, the thumb stays pressed while held even when the pointer is off it.
        GUIDraw::Style(tr, {}, thumb, {hover, hotControl == id, false});
    }
    return value;
}

float GUI::VerticalSlider(const Rect& rect, float value, float topValue, float bottomValue) {
    return VerticalSlider(rect, value, topValue, bottomValue, Skin().verticalSlider,
                          Skin().verticalSliderThumb);
}

float GUI::VerticalSlider(const Rect& rect, float value, float topValue, float bottomValue,
                          const GUIStyle& slider, const GUIStyle& thumb) {
    int id = GetControlID();
    // Along the track the thumb takes its height from the style, or else the slider's width, which
    // makes it square when the style sets neither size.
    float thumbH = thumb.fixedHeight > 0 ? thumb.fixedHeight : rect.width;
    auto valueAt = [&](float my) {
        float span = rect.height - thumbH;
        float t = span > 0 ? math::Clamp01((my - rect.y - thumbH * 0.5f) / span) : 0.0f;
        return topValue + (bottomValue - topValue) * t;
    };
    value = DragSlider(id, MouseOver(rect), value, [&](Vec2 p) { return valueAt(p.y); });
    if (GUIDraw::Repainting()) {
        GUIDraw::Style(rect, {}, slider);
        float range = bottomValue - topValue;
        float t = range != 0 ? math::Clamp01((value - topValue) / range) : 0.0f;
        float w = thumb.fixedWidth > 0 ? thumb.fixedWidth : rect.width;
        Rect tr{rect.x + (rect.width - w) * 0.5f, rect.y + t * (rect.height - thumbH), w, thumbH};
        bool hover = Hovered(tr, id);
        GUIDraw::Style(tr, {}, thumb, {hover, hotControl == id, false});
    }
    return value;
}

void GUI::DrawTexture(const Rect& rect, const TexturePtr& texture) {
    if (!texture || !GUIDraw::Repainting()) return;
    GUIDraw::Quad(rect, texture, {0, 0}, {1, 1}, GUIDraw::Tint(Color::White()));
    GUIDraw::Label("tex:" + texture->name);
}

// Flips the vertical axis: the bottom quarter, y = 0 with height 0.25, becomes 0.75 to 1 counted
// from the top.
void GUI::DrawTextureWithTexCoords(const Rect& rect, const TexturePtr& texture, const Rect& tc) {
    if (!texture || !GUIDraw::Repainting()) return;
    // Texture coordinates count from the bottom; the draw list's from the top.
    Vec2 uv0{tc.x, 1 - (tc.y + tc.height)}, uv1{tc.x + tc.width, 1 - tc.y};
    GUIDraw::Quad(rect, texture, uv0, uv1, GUIDraw::Tint(Color::White()));
    GUIDraw::Label("tex:" + texture->name);
}

void GUI::DrawTexture(const Rect& rect, const TexturePtr& texture, const GUIMaterial& material) {
    if (!texture || !GUIDraw::Repainting()) return;
    // The mask is baked into a cached texture, so the quad is drawn like an unmasked one, and the
    // label carries both names.
    TexturePtr tex = material.mask ? Masked(texture, material.mask) : texture;
    GUIDraw::Quad(rect, tex, {0, 0}, {1, 1}, GUIDraw::Tint(material.tint));
    GUIDraw::Label("tex:" + tex->name);
}

void GUI::PushGroup(const Rect& rect) {
    PushGroup(rect, rect.position());
}

// Separate origins let the contents start elsewhere than the clip's corner. Both are stored with
// the current offset added, so nested groups add up.
void GUI::PushGroup(const Rect& rect, Vec2 origin) {
    GUIState& st = GUIState::Get();
    Vec2 off = st.offset();
    Rect abs{rect.x + off.x, rect.y + off.y, rect.width, rect.height};
    Rect clip = abs;
    if (const GUIClip* parent = st.clip()) {
        // Rectangles can be intersected only when measured under the same matrix. If it changed
        // since the parent opened, the group's own rectangle is used.
        if (std::equal(std::begin(parent->matrix.m), std::end(parent->matrix.m), std::begin(matrix.m))) {
            float x0 = std::max(abs.x, parent->rect.x), y0 = std::max(abs.y, parent->rect.y);
            float x1 = std::min(abs.xMax(), parent->rect.xMax()),
                  y1 = std::min(abs.yMax(), parent->rect.yMax());
            // Keeps a group wholly outside its parent from getting a negative size: a parent
            // ending at 100 and a group starting at 150 give a width of 0.
            clip = Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
        }
    }
    st.clips.push_back({clip, matrix});
    st.offsets.push_back(origin + off);
}

void GUI::BeginGroup(const Rect& rect, const GUIContent& content, const GUIStyle& style) {
    GUIDraw::Style(rect, content, style);
    PushGroup(rect);
}

void GUI::EndGroup() {
    GUIState& st = GUIState::Get();
    // An EndGroup with nothing open does nothing. One check covers both stacks because PushGroup
    // adds to them together.
    if (st.offsets.empty()) return;
    st.offsets.pop_back();
    st.clips.pop_back();
}

} // namespace bd
