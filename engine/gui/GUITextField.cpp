/*
 * Runs text fields and text areas through one function, TextControl, which takes the caller's
 * string and returns it with the current event's edit applied; the caller has to pass that result
 * in on the next call. The caret, scroll and blink time live in the single GUIState edit, which
 * belongs to the control whose id equals keyboardControl. Each call first settles name and focus,
 * then fits the caret to the text passed in, handles the event, and draws when repainting. Caret
 * positions are byte offsets into UTF-8 text.
 */
#include "engine/gui/Event.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIDraw.h"
#include "engine/gui/GUIState.h"
#include "engine/gui/GUIText.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Utf8.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace bd {

namespace {

// Seconds the caret shows, then hides.
constexpr float kBlinkHalf = 0.53f;
constexpr float kCaretWidth = 1;

// Puts the default skin back when GUI::skin is null, so the reference returned has an object
// behind it.
GUISkin& Skin() {
    if (!GUI::skin) GUI::skin = GUISkin::Default();
    return *GUI::skin;
}

float Now() {
    return Time::realtimeSinceStartup;
}

// A character a field stores: no control characters, no surrogates, nothing past U+10FFFF.
bool Typable(uint32_t c) {
    // Line feeds fail this test as well; they enter a text area through the Return key alone.
    return c >= 0x20 && c != 0x7f && !(c >= 0x80 && c < 0xa0) && !(c >= 0xd800 && c <= 0xdfff) &&
           c <= 0x10ffff;
}

// Where each laid-out line starts in `text` (lines are pieces of it, less the spaces wrapping drops).
std::vector<size_t> LineStarts(const std::string& text, const TextLayout& lay) {
    // Holds one byte offset per laid-out line. "ab  cd" wrapped into "ab" and "cd" gives 0 and 4:
    // after "ab" the position is 2, and the two dropped spaces move it to 4.
    std::vector<size_t> starts;
    size_t pos = 0;
    for (const TextLine& line : lay.lines) {
        // An empty line has nothing to search for and starts at the current position.
        size_t at = line.text.empty() ? pos : text.find(line.text, pos);
        if (at == std::string::npos) at = pos;
        starts.push_back(at);
        pos = at + line.text.size();
        // Past the line break or the spaces the wrap dropped.
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\r'))
            ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;
    }
    if (starts.empty()) starts.push_back(0);
    return starts;
}

// starts[i] is the byte offset of lines.lines[i] in the text. LayOut leaves at least one entry in
// both, so the caret functions can index them without a check.
struct FieldLayout {
    FontDesc font;
    TextLayout lines;
    std::vector<size_t> starts;
    Rect inner;
    float top = 0; // y of the first line
};

FieldLayout LayOut(const Rect& rect, const std::string& text, const GUIStyle& style, bool multiline) {
    FieldLayout f;
    f.font = GUIText::SpecOf(style);
    f.inner = style.padding.Remove(rect);
    f.lines =
        GUIText::Layout(f.font, text, multiline && style.wordWrap ? std::max(1.0f, f.inner.width) : 0.0f);
    // Layout gives no lines for empty text, and the caret still needs one to stand on.
    if (f.lines.lines.empty()) f.lines.lines.push_back({});
    f.starts = LineStarts(text, f.lines);
    // Anchors are taken in rows of three: 0 to 2 top, 3 to 5 middle, the rest bottom. For an inner
    // rectangle at y 10, 40 high, with 20 of text, the first line starts at 10, 20 or 30.
    int row = static_cast<int>(style.alignment) / 3;
    float h = f.lines.height();
    f.top = row == 0 ? f.inner.y : (row == 1 ? f.inner.y + (f.inner.height - h) * 0.5f : f.inner.yMax() - h);
    return f;
}

size_t LineOf(const FieldLayout& f, size_t caret) {
    size_t line = 0;
    for (size_t i = 0; i < f.starts.size(); ++i)
        if (f.starts[i] <= caret) line = i;
    return line;
}

// The caret's point (top of the line) in field coordinates, before the horizontal scroll.
Vec2 CaretPoint(const FieldLayout& f, const std::string& text, size_t caret) {
    size_t line = LineOf(f, caret);
    size_t start = f.starts[line];
    // A caret among spaces dropped by the wrap lies past the line's text, so it is shown at the
    // line's end. In "ab  cd", caret 3 is drawn after "ab".
    size_t len = std::min(caret - start, f.lines.lines[line].text.size());
    float x = f.inner.x + GUIText::MeasureWidth(f.font, std::string_view(text).substr(start, len));
    return {x, f.top + f.lines.lineHeight * static_cast<float>(line)};
}

// The character boundary nearest to a point in field coordinates.
size_t CaretAt(const FieldLayout& f, const std::string& text, Vec2 p) {
    // A backend may report a line height of 0, which must not become a divisor.
    float lh = std::max(1.0f, f.lines.lineHeight);
    int line = static_cast<int>(std::floor((p.y - f.top) / lh));
    // Points above the text go to the first line and points below it to the last.
    line = std::clamp(line, 0, static_cast<int>(f.starts.size()) - 1);
    size_t start = f.starts[line];
    size_t end = start + f.lines.lines[line].text.size();
    size_t best = start;
    float bestD = 1e30f;
    // The exit test comes last so that the line's end is tried too, even on an empty line. On a
    // tie the earlier boundary stays: with boundaries at 0, 8 and 16, x 13 picks 16 and x 12 picks
    // 8.
    for (size_t i = start;; i = utf8::Next(text, i)) {
        float x = f.inner.x + GUIText::MeasureWidth(f.font, std::string_view(text).substr(start, i - start));
        float d = std::fabs(x - p.x);
        if (d < bestD) {
            bestD = d;
            best = i;
        }
        if (i >= end) break;
    }
    return best;
}

} // namespace

std::string GUI::TextField(const Rect& rect, const std::string& text, int maxLength) {
    return TextField(rect, text, maxLength, Skin().textField);
}

std::string GUI::TextField(const Rect& rect, const std::string& text, int maxLength, const GUIStyle& style) {
    return TextControl(rect, text, maxLength, style, false);
}

std::string GUI::TextArea(const Rect& rect, const std::string& text, int maxLength) {
    return TextArea(rect, text, maxLength, Skin().textArea);
}

std::string GUI::TextArea(const Rect& rect, const std::string& text, int maxLength, const GUIStyle& style) {
    return TextControl(rect, text, maxLength, style, true);
}

void GUI::ReadOnlyTextArea(const Rect& rect, const std::string& text) {
    ReadOnlyTextArea(rect, text, Skin().textArea);
}

void GUI::ReadOnlyTextArea(const Rect& rect, const std::string& text, const GUIStyle& style) {
    // The result can be ignored: with readOnly set, no branch changes the text. A maxLength of 0
    // means no limit.
    TextControl(rect, text, 0, style, true, true);
}

void GUI::SetNextControlName(const std::string& name) {
    GUIState::Get().nextControlName = name;
}

void GUI::FocusControl(const std::string& name) {
    GUIState& st = GUIState::Get();
    auto it = st.controlNames.find(name);
    // A name already registered takes focus at once. Clearing the edit makes TextControl start a
    // new one, with the caret at the end of the text.
    if (it != st.controlNames.end()) {
        keyboardControl = it->second;
        st.edit = {};
        st.focusRequest.reset();
        return;
    }
    st.focusRequest = name; // taken when the control is next called
}

std::string GUI::GetNameOfFocusedControl() {
    if (keyboardControl == 0) return {};
    for (const auto& [name, id] : GUIState::Get().controlNames)
        if (id == keyboardControl) return name;
    return {};
}

std::string GUI::TextControl(const Rect& rect, const std::string& text, int maxLength, const GUIStyle& style,
                             bool multiline, bool readOnly) {
    GUIState& st = GUIState::Get();
    int id = GetControlID();
    // The pending name is meant for one control, so it is cleared once used and the next control
    // does not inherit it.
    if (!st.nextControlName.empty()) {
        st.controlNames[st.nextControlName] = id;
        if (st.focusRequest && *st.focusRequest == st.nextControlName) {
            keyboardControl = id;
            st.focusRequest.reset();
        }
        st.nextControlName.clear();
    }
    GUITextEdit& ed = st.edit;
    // Focus that came without a press, as from FocusControl, finds an edit with another id and
    // starts a new one here.
    if (keyboardControl == id && ed.id != id) ed = {id, text.size(), text, Now(), false};
    bool focused = keyboardControl == id;
    std::string value = text;
    if (focused) {
        ed.seen = true;
        ed.text = text;
        ed.caret = std::min(ed.caret, text.size());
        // The caller may pass other text than was returned last time, so the caret is clamped and
        // then stepped back to the first byte of a character. In "aéb", caret 2 falls inside the
        // two-byte "é" and moves to 1.
        while (ed.caret > 0 && ed.caret < text.size() &&
               (static_cast<unsigned char>(text[ed.caret]) & 0xc0) == 0x80)
            --ed.caret;
    }
    // Clears the shared focus and the edit together, as the edit belongs to the focused control.
    auto drop = [&] {
        keyboardControl = 0;
        ed = {};
        focused = false;
    };
    // Text changes alone raise GUI::changed; caret moves just restart the blink.
    auto edited = [&] {
        ed.blinkStart = Now();
        changed = true;
    };
    Event& e = Event::current();
    // Made before the event is handled, so clicks, Home and End work on the lines of the text
    // passed in.
    FieldLayout lay = LayOut(rect, value, style, multiline);
    switch (e.type) {
    case EventType::MouseDown:
        if (e.button != 0) break;
        if (enabled && MouseOver(rect)) {
            if (!focused) {
                keyboardControl = id;
                ed = {id, value.size(), value, Now(), false};
                focused = true;
                ed.seen = true;
            }
            Vec2 m = e.mousePosition();
            // The mouse is in view coordinates and CaretAt expects unscrolled ones. In a field
            // scrolled by 30, a press at x 50 looks for the boundary nearest 80.
            ed.caret = CaretAt(lay, value, {m.x + ed.scrollX, m.y});
            // Tells RunFrame that the press landed in a text field; otherwise it would end the
            // edit after this pass.
            st.pressInField = true;
            ed.blinkStart = Now();
            e.Use();
        } else if (focused) {
            drop(); // a press elsewhere ends the edit and goes on to what it is on
        }
        break;
    case EventType::KeyDown: {
        if (!focused || !enabled) break;
        auto key = static_cast<KeyCode>(e.keyCode);
        // Names each key that could change the text. A key added below that edits must be added
        // here too, or a read-only area would accept it.
        const bool edits = e.character != 0 || key == KeyCode::Backspace || key == KeyCode::Delete ||
                           (multiline && (key == KeyCode::Return || key == KeyCode::KeypadEnter));
        if (readOnly && edits) {
            // Read, never written: the key is eaten like any other.
        } else if (e.keyCode == 0 && e.character != 0) {
            // The limit counts characters, not bytes: "aé" counts as 2 although it takes 3 bytes.
            // A character beyond it is dropped, but its key is still eaten.
            bool room = maxLength <= 0 || utf8::Length(value) < static_cast<size_t>(maxLength);
            if (Typable(e.character) && room) {
                std::string ch;
                utf8::Append(static_cast<char32_t>(e.character), ch);
                value = value.substr(0, ed.caret) + ch + value.substr(ed.caret);
                ed.caret += ch.size();
                edited();
            }
        } else if (key == KeyCode::Backspace) {
            if (ed.caret > 0) {
                // Steps back over a whole character, so erasing never leaves part of a UTF-8
                // sequence behind.
                size_t from = utf8::Prev(value, ed.caret);
                value.erase(from, ed.caret - from);
                ed.caret = from;
                edited();
            }
        } else if (key == KeyCode::Delete) {
            if (ed.caret < value.size()) {
                value.erase(ed.caret, utf8::Next(value, ed.caret) - ed.caret);
                edited();
            }
        } else if (key == KeyCode::LeftArrow) {
            ed.caret = utf8::Prev(value, ed.caret);
            ed.blinkStart = Now();
        } else if (key == KeyCode::RightArrow) {
            ed.caret = utf8::Next(value, ed.caret);
            ed.blinkStart = Now();
        } else if (key == KeyCode::Home) {
            // In wrapped text this is the start of the visible row, not of the paragraph.
            ed.caret = multiline ? lay.starts[LineOf(lay, ed.caret)] : 0;
            ed.blinkStart = Now();
        } else if (key == KeyCode::End) {
            size_t line = LineOf(lay, ed.caret);
            ed.caret = multiline ? lay.starts[line] + lay.lines.lines[line].text.size() : value.size();
            ed.blinkStart = Now();
        } else if (key == KeyCode::Return || key == KeyCode::KeypadEnter) {
            bool room = maxLength <= 0 || utf8::Length(value) < static_cast<size_t>(maxLength);
            // In a single line Return ends the edit and leaves the text as it is. In an area it
            // adds a line feed, which counts as one character towards the limit.
            if (!multiline) {
                drop();
            } else if (room) {
                value = value.substr(0, ed.caret) + "\n" + value.substr(ed.caret);
                ++ed.caret;
                edited();
            }
        } else if (key == KeyCode::Escape) {
            drop();
        }
        // Reached from every branch above, also for refused characters and after Return or Escape
        // gave up the focus, so the key does not go on to components behind.
        e.Use(); // a focused field eats the keyboard
        break;
    }
    case EventType::KeyUp:
        if (focused && enabled) e.Use();
        break;
    default:
        break;
    }
    // Skipped after a drop, since the edit has been emptied by then.
    if (focused) ed.text = value;

    if (GUIDraw::Repainting()) {
        bool hover = enabled && MouseOver(rect);
        GUIDraw::Style(rect, {}, style, {hover, false, focused});
        lay = LayOut(rect, value, style, multiline);
        float scrollX = 0;
        Vec2 caret{};
        if (focused) {
            // A single line scrolls to keep the caret in view.
            caret = CaretPoint(lay, value, ed.caret);
            scrollX = multiline ? 0.0f : ed.scrollX;
            float rel = caret.x - lay.inner.x;
            // Scrolls just far enough to show the caret. In a field 100 wide, a caret at 130 gives
            // a scroll of 31, leaving room for its width; moving it back to 20 lowers the scroll
            // to 20. In between the scroll stays.
            if (rel - scrollX > lay.inner.width - kCaretWidth) scrollX = rel - lay.inner.width + kCaretWidth;
            if (rel - scrollX < 0) scrollX = rel;
            ed.scrollX = scrollX;
        }
        // Positions inside the group count from the inner rectangle's corner, which is why o is
        // subtracted from the drawing coordinates below.
        PushGroup(lay.inner, lay.inner.position());
        Vec2 o = lay.inner.position();
        const Color tint =
            GUIDraw::Tint((focused ? style.onNormal : style.normal).textColor * GUI::contentColor);
        for (size_t i = 0; i < lay.lines.lines.size(); ++i) {
            const TextLine& line = lay.lines.lines[i];
            if (line.text.empty()) continue;
            // Each line is already placed and broken, so the copy turns off alignment and wrapping
            // that would otherwise apply a second time.
            GUIStyle one = style;
            one.alignment = TextAnchor::UpperLeft;
            one.wordWrap = false;
            Rect at{lay.inner.x - scrollX - o.x, lay.top + lay.lines.lineHeight * static_cast<float>(i) - o.y,
                    line.width + 1, lay.lines.lineHeight};
            GUIDraw::Text(at, line.text, one, tint);
        }
        // A cycle lasts 1.06 seconds and shows the caret in its first half: at 0.3 it is visible,
        // at 0.7 hidden, at 1.2 visible again. Edits and caret moves reset blinkStart, so the
        // caret shows right after them.
        if (focused && std::fmod(Now() - ed.blinkStart, 2 * kBlinkHalf) < kBlinkHalf) {
            Rect bar{caret.x - scrollX - o.x, caret.y - o.y, kCaretWidth, lay.lines.lineHeight};
            GUIDraw::Quad(bar, nullptr, {0, 0}, {1, 1}, tint);
            GUIDraw::Label("caret");
        }
        EndGroup();
    }
    return value;
}

} // namespace bd
