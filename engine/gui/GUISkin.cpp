/*
 * Builds the default skin in code and looks styles up by name. The built-in styles are fields
 * reached through the BuiltIns list, which the constructor, the lookup and AddStyle depend on;
 * other styles live in custom_ under lower-case keys. FindStyle tries the built-in ones first,
 * then custom_, and GetStyle adds a logged fallback kept apart in missing_. The styles are handed
 * out by reference or pointer into the skin, so a change through one is seen by everyone who uses
 * that skin.
 */
#include "engine/gui/GUISkin.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cctype>

namespace bd {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A 16x16 panel: `fill` inside a one-texel `edge`, corners cut, for nine-slice drawing with border 4.
TexturePtr Panel(const std::string& name, Color fill, Color edge) {
    Image img(16, 16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool cornerCut = (x == 0 || x == 15) && (y == 0 || y == 15);
            // The four corner texels keep the zero the image was filled with.
            if (cornerCut) continue;
            bool rim = x == 0 || y == 0 || x == 15 || y == 15;
            img.at(x, y) = Image::Pack(rim ? edge : fill);
        }
    auto t = std::make_shared<Texture>(name, std::move(img));
    // Point filtering keeps the one-texel rim sharp when the panel is stretched.
    t->filterMode = FilterMode::Point;
    return t;
}

} // namespace

// Made anew on each call from this object's own fields, so the pointers of a copied skin lead to
// the copy. A new built-in style must be listed here, or it gets no default text colour and cannot
// be found by name.
std::vector<GUIStyle*> GUISkin::BuiltIns() {
    return {&box,
            &button,
            &toggle,
            &label,
            &window,
            &horizontalSlider,
            &horizontalSliderThumb,
            &horizontalScrollbar,
            &horizontalScrollbarThumb,
            &verticalScrollbar,
            &verticalScrollbarThumb,
            &scrollView,
            &textField,
            &textArea,
            &verticalSlider,
            &verticalSliderThumb};
}

GUISkin::GUISkin() {
    for (GUIStyle* s : BuiltIns()) {
        s->normal.textColor = s->hover.textColor = s->active.textColor = Color{0.9f, 0.9f, 0.9f, 1};
        s->onNormal.textColor = s->onHover.textColor = s->onActive.textColor = Color{0.9f, 0.9f, 0.9f, 1};
    }
}

// Built on the first call and shared by all callers after that; editing the result changes the
// default skin for all of them.
std::shared_ptr<GUISkin> GUISkin::Default() {
    static std::shared_ptr<GUISkin> skin = [] {
        auto s = std::make_shared<GUISkin>();
        Color edge{0.1f, 0.1f, 0.1f, 1};
        s->box.normal.background = Panel("gui.box", {0.25f, 0.25f, 0.25f, 0.85f}, edge);
        s->box.border = {4, 4, 4, 4};
        s->box.padding = {4, 4, 4, 4};
        s->box.alignment = TextAnchor::UpperCenter;

        s->button.normal.background = Panel("gui.button", {0.35f, 0.35f, 0.35f, 1}, edge);
        s->button.hover.background = Panel("gui.button.hover", {0.45f, 0.45f, 0.45f, 1}, edge);
        s->button.active.background = Panel("gui.button.active", {0.2f, 0.2f, 0.2f, 1}, edge);
        // Copies the whole state, text colour included, so a button that is on looks like a
        // pressed one. A later change to active does not reach it.
        s->button.onNormal = s->button.active;
        s->button.hover.textColor = Color::White();
        s->button.border = {4, 4, 4, 4};
        s->button.padding = {6, 6, 3, 3};
        s->button.alignment = TextAnchor::MiddleCenter;

        s->toggle.normal.background = Panel("gui.toggle", {0.3f, 0.3f, 0.3f, 1}, edge);
        s->toggle.hover.background = Panel("gui.toggle.hover", {0.4f, 0.4f, 0.4f, 1}, edge);
        // Both states point at one texture; no second panel is made.
        s->toggle.active.background = s->toggle.hover.background;
        s->toggle.onNormal.background = Panel("gui.toggle.on", {0.3f, 0.6f, 0.3f, 1}, edge);
        s->toggle.onHover.background = Panel("gui.toggle.on.hover", {0.4f, 0.7f, 0.4f, 1}, edge);
        s->toggle.onActive.background = s->toggle.onHover.background;
        s->toggle.border = {4, 4, 4, 4};
        s->toggle.padding = {6, 6, 3, 3};
        s->toggle.alignment = TextAnchor::MiddleLeft;

        s->label.padding = {2, 2, 2, 2};
        s->label.wordWrap = false;

        s->window.normal.background = Panel("gui.window", {0.18f, 0.18f, 0.2f, 0.95f}, edge);
        s->window.border = {4, 4, 4, 4};
        s->window.padding = {8, 8, 20, 8};
        s->window.alignment = TextAnchor::UpperCenter;

        s->horizontalSlider.normal.background = Panel("gui.slider", {0.15f, 0.15f, 0.15f, 1}, edge);
        s->horizontalSlider.border = {4, 4, 4, 4};
        s->horizontalSlider.fixedHeight = 12;
        s->horizontalSliderThumb.normal.background = Panel("gui.thumb", {0.6f, 0.6f, 0.6f, 1}, edge);
        s->horizontalSliderThumb.hover.background = Panel("gui.thumb.hover", {0.75f, 0.75f, 0.75f, 1}, edge);
        s->horizontalSliderThumb.active.background = s->horizontalSliderThumb.hover.background;
        s->horizontalSliderThumb.border = {4, 4, 4, 4};
        s->horizontalSliderThumb.fixedWidth = 12;
        s->horizontalSliderThumb.fixedHeight = 12;
        s->horizontalSliderThumb.stretchWidth = false;
        s->verticalSlider.normal.background = s->horizontalSlider.normal.background;
        s->verticalSlider.border = {4, 4, 4, 4};
        s->verticalSlider.fixedWidth = 12;
        s->verticalSliderThumb.normal.background = s->horizontalSliderThumb.normal.background;
        s->verticalSliderThumb.hover.background = s->horizontalSliderThumb.hover.background;
        s->verticalSliderThumb.active.background = s->horizontalSliderThumb.hover.background;
        s->verticalSliderThumb.border = {4, 4, 4, 4};
        s->verticalSliderThumb.fixedWidth = 12;
        s->verticalSliderThumb.fixedHeight = 12;
        s->verticalSliderThumb.stretchHeight = false;

        TexturePtr track = Panel("gui.scrollbar", {0.12f, 0.12f, 0.12f, 1}, edge);
        TexturePtr thumb = Panel("gui.scrollthumb", {0.5f, 0.5f, 0.5f, 1}, edge);
        TexturePtr thumbHover = Panel("gui.scrollthumb.hover", {0.65f, 0.65f, 0.65f, 1}, edge);
        for (GUIStyle* bar : {&s->horizontalScrollbar, &s->verticalScrollbar}) {
            bar->normal.background = track;
            bar->border = {4, 4, 4, 4};
        }
        // Besides the look, this thickness is what a scroll view takes off its visible area for
        // the bar.
        s->horizontalScrollbar.fixedHeight = 12;
        s->verticalScrollbar.fixedWidth = 12;
        s->verticalScrollbar.stretchWidth = false;
        for (GUIStyle* t : {&s->horizontalScrollbarThumb, &s->verticalScrollbarThumb}) {
            t->normal.background = thumb;
            t->hover.background = thumbHover;
            t->active.background = thumbHover;
            t->border = {4, 4, 4, 4};
        }

        // The picture for a field with focus sits in onNormal, with a yellowish rim in place of
        // the grey one.
        for (GUIStyle* f : {&s->textField, &s->textArea}) {
            f->normal.background = Panel("gui.textfield", {0.1f, 0.1f, 0.1f, 1}, {0.4f, 0.4f, 0.4f, 1});
            f->hover.background =
                Panel("gui.textfield.hover", {0.14f, 0.14f, 0.14f, 1}, {0.5f, 0.5f, 0.5f, 1});
            f->onNormal.background =
                Panel("gui.textfield.focus", {0.1f, 0.1f, 0.1f, 1}, {0.7f, 0.7f, 0.3f, 1});
            f->border = {4, 4, 4, 4};
            f->padding = {4, 4, 3, 3};
            f->normal.textColor = f->hover.textColor = f->onNormal.textColor = Color::White();
        }
        s->textField.alignment = TextAnchor::MiddleLeft;
        s->textArea.wordWrap = true;
        return s;
    }();
    return skin;
}

// Compares with the name each style holds now, not the field's name, so renaming a built-in style
// changes what finds it.
GUIStyle* GUISkin::BuiltIn(std::string_view n) {
    std::string l = Lower(n);
    for (GUIStyle* s : BuiltIns())
        if (Lower(s->name) == l) return s;
    return nullptr;
}

GUIStyle* GUISkin::FindStyle(std::string_view n) {
    if (GUIStyle* s = BuiltIn(n)) return s;
    auto it = custom_.find(Lower(n));
    return it == custom_.end() ? nullptr : &it->second;
}

// Does not fail: an unknown name gets a copy of label, made at the first miss and returned again
// later. FindStyle does not look in missing_, so the error is logged on each call, and a style
// added later under that name takes over.
GUIStyle& GUISkin::GetStyle(std::string_view n) {
    if (GUIStyle* s = FindStyle(n)) return *s;
    Log::Error("Style not found: " + std::string(n));
    // Keys here keep their spelling, unlike those of custom_: "Foo" and "foo" get a fallback each.
    auto it = missing_.find(n);
    if (it == missing_.end()) {
        GUIStyle fallback = label;
        fallback.name = std::string(n);
        // References into a std::map survive later insertions, so the returned style stays valid
        // as more are added.
        it = missing_.emplace(std::string(n), std::move(fallback)).first;
    }
    return it->second;
}

GUIStyle& GUISkin::AddStyle(GUIStyle style) {
    // A built-in name replaces that style.
    if (GUIStyle* b = BuiltIn(style.name)) {
        *b = std::move(style);
        // The field is overwritten in place, so pointers taken earlier now show the new style.
        return *b;
    }
    // The key is made before the move below, which may leave the name empty.
    std::string key = Lower(style.name);
    auto& slot = custom_[key];
    slot = std::move(style);
    return slot;
}

} // namespace bd
