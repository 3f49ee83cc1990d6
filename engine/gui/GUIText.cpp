/*
 * Measures, wraps and rasterises text through the current font backend, with a cache of widths and
 * a cache of line textures in front of it. Layout cuts text at line feeds and hands each paragraph
 * to WrapParagraph, which tries out lines by their measured width; LineTexture turns a finished
 * line into a texture. Both caches hold one backend's results, so changing the backend clears
 * them. Everything sits in one static TextState without a lock.
 */
#include "engine/gui/GUIText.h"

#include "engine/gui/GUIStyle.h"

#include <cmath>
#include <list>
#include <map>
#include <tuple>

namespace bd {

namespace {

using Key = std::tuple<std::string, int, bool, bool, std::string>;

// Every part of the face joins the key, so the same words in bold and in normal weight never share
// an entry.
Key MakeKey(const FontDesc& f, std::string_view text) {
    return {f.family, f.size, f.bold, f.italic, std::string(text)};
}

// Without an installed backend text takes no room and draws nothing; lines keep the font's size.
class NoFontBackend final : public FontBackend {
public:
    float LineHeight(const FontDesc& font) override { return static_cast<float>(font.size); }
    float MeasureWidth(const FontDesc&, std::string_view) override { return 0; }
    Image Render(const FontDesc&, std::string_view) override { return {}; }
};

// A rasterised line, most recently used first in the cache's list.
struct CachedLine {
    Key key;
    TexturePtr texture;
    size_t bytes = 0;
};

// index holds iterators into lines, and the two must change together. A std::list keeps its
// iterators valid while other nodes are moved or erased, which the cache depends on.
struct TextState {
    std::unique_ptr<FontBackend> installed; // the executable's, from start-up
    std::unique_ptr<FontBackend> backend;   // one set over it (tests)
    NoFontBackend none;
    std::map<Key, float> widths;
    std::list<CachedLine> lines;
    std::map<Key, std::list<CachedLine>::iterator> index;
    size_t bytes = 0;
    size_t byteLimit = GUIText::kDefaultCacheBytes;
    size_t rasterised = 0;
};

TextState& State() {
    static TextState s;
    return s;
}

// Widths are dropped whole past this; texts of a screen are few.
constexpr size_t kMaxWidths = 8192;

// Unlike the loop in LineTexture, this one may empty the list. The index entry goes first because
// its key is read from the node about to be popped.
void EvictOver(TextState& s, size_t limit) {
    while (s.bytes > limit && !s.lines.empty()) {
        CachedLine& last = s.lines.back();
        s.bytes -= last.bytes;
        s.index.erase(last.key);
        s.lines.pop_back();
    }
}

// Length of the UTF-8 sequence that starts with `c`.
size_t CharLength(unsigned char c) {
    if (c < 0x80) return 1;
    // The leading bits give the length: 0xC3 shifted by 5 is 6, so two bytes; 0xE2 shifted by 4 is
    // 14, so three.
    if ((c >> 5) == 6) return 2;
    if ((c >> 4) == 14) return 3;
    if ((c >> 3) == 30) return 4;
    // A stray continuation byte counts as one, so callers always move forward.
    return 1;
}

// Breaks one paragraph (no line feeds) into lines no wider than `wrap`.
void WrapParagraph(const FontDesc& font, std::string_view para, float wrap, std::vector<TextLine>& out) {
    if (wrap <= 0) {
        out.push_back({std::string(para), GUIText::MeasureWidth(font, para)});
        return;
    }
    std::string line;
    size_t i = 0;
    auto flush = [&] {
        // Spaces at a break are dropped here, so the lines joined together can be shorter than the
        // text. LineStarts in the text field code allows for that.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out.push_back({line, GUIText::MeasureWidth(font, line)});
        line.clear();
    };
    bool any = false;
    while (i < para.size()) {
        size_t end = para.find(' ', i);
        if (end == std::string_view::npos) end = para.size();
        std::string_view word = para.substr(i, end - i);
        // Words are added while the whole candidate fits. With characters 10 wide and a wrap of
        // 50, "aa bbb c" becomes "aa" and "bbb c", since "aa bbb" would need 60.
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (GUIText::MeasureWidth(font, candidate) <= wrap || (line.empty() && word.empty())) {
            line = std::move(candidate);
        } else if (!line.empty() && GUIText::MeasureWidth(font, word) <= wrap) {
            flush();
            line = std::string(word);
        } else {
            // A word wider than the line is cut between characters.
            if (!line.empty()) flush();
            size_t k = 0;
            while (k < word.size()) {
                size_t n = CharLength(static_cast<unsigned char>(word[k]));
                std::string next = line + std::string(word.substr(k, n));
                // The test for an empty line lets a character wider than the wrap through on its
                // own; without it the loop would flush forever. With characters 10 wide and a wrap
                // of 30, "abcdefg" gives "abc", "def" and "g", and the last piece stays open for
                // the next word.
                if (!line.empty() && GUIText::MeasureWidth(font, next) > wrap) {
                    flush();
                    continue;
                }
                line = std::move(next);
                k += n;
            }
        }
        any = true;
        i = end + 1;
    }
    if (!line.empty() || !any) flush();
}

} // namespace

FontBackend& GUIText::Backend() {
    auto& s = State();
    if (s.backend) return *s.backend;
    if (s.installed) return *s.installed;
    return s.none;
}

void GUIText::InstallBackend(std::unique_ptr<FontBackend> backend) {
    ClearCache();
    State().installed = std::move(backend);
}

void GUIText::SetBackend(std::unique_ptr<FontBackend> backend) {
    ClearCache();
    State().backend = std::move(backend);
}

// The rasterised count is left alone, so LinesRasterised goes on counting across a clear.
void GUIText::ClearCache() {
    TextState& s = State();
    s.widths.clear();
    s.lines.clear();
    s.index.clear();
    s.bytes = 0;
}

size_t GUIText::CachedTextures() {
    return State().lines.size();
}

size_t GUIText::CachedBytes() {
    return State().bytes;
}

void GUIText::SetCacheLimit(size_t bytes) {
    TextState& s = State();
    s.byteLimit = bytes;
    EvictOver(s, bytes);
}

size_t GUIText::LinesRasterised() {
    return State().rasterised;
}

int GUIText::RasterSize(int size, float scale) {
    int exact = std::max(1, static_cast<int>(std::lround(size * scale)));
    if (std::fabs(scale - 1) < 0.01f) return size;
    // Sizes on a ladder a quarter apart: a line scaling through them is rasterised once per step, at
    // the step above its size, and drawn a little smaller.
    int step = 4;
    // The steps run 4, 5, 7, 9, 12, 15, 19, 24, 30 and on. Size 14 at scale 1.5 is 21 pixels
    // exactly and is rasterised at 24. The larger of the two candidates makes sure that each step
    // grows.
    while (step < exact && step < 4096)
        step = std::max(step + 1, static_cast<int>(std::ceil(step * 1.25f)));
    return step;
}

FontDesc GUIText::SpecOf(const GUIStyle& style, float scale) {
    FontDesc f;
    f.family = style.font.empty() ? kDefaultFamily : style.font;
    int size = style.fontSize > 0 ? style.fontSize : kDefaultFontSize;
    // The default size is scaled too: a fontSize of 0 at scale 2 gives 28. The result never falls
    // below 1.
    f.size = std::max(1, static_cast<int>(std::lround(size * scale)));
    f.bold = style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldAndItalic;
    f.italic = style.fontStyle == FontStyle::Italic || style.fontStyle == FontStyle::BoldAndItalic;
    return f;
}

float GUIText::MeasureWidth(const FontDesc& font, std::string_view text) {
    if (text.empty()) return 0;
    auto& s = State();
    Key k = MakeKey(font, text);
    auto it = s.widths.find(k);
    if (it != s.widths.end()) return it->second;
    float w = Backend().MeasureWidth(font, text);
    if (s.widths.size() >= kMaxWidths) s.widths.clear();
    s.widths.emplace(std::move(k), w);
    return w;
}

TextLayout GUIText::Layout(const FontDesc& font, std::string_view text, float wrapWidth) {
    TextLayout out;
    out.lineHeight = Backend().LineHeight(font);
    // Empty text has no lines and so no height, though lineHeight is set. Text ending in a line
    // feed does get a last empty line: "a\n" has two.
    if (text.empty()) return out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Drops the carriage return of a "\r\n" pair, so it is neither measured nor drawn.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        WrapParagraph(font, para, wrapWidth, out.lines);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    for (auto& l : out.lines)
        out.width = std::max(out.width, l.width);
    return out;
}

TexturePtr GUIText::LineTexture(const FontDesc& font, const std::string& line) {
    if (line.empty()) return nullptr;
    auto& s = State();
    Key k = MakeKey(font, line);
    auto it = s.index.find(k);
    if (it != s.index.end()) {
        // Moves the node to the front without copying it, so the iterator stored in index stays
        // valid.
        s.lines.splice(s.lines.begin(), s.lines, it->second);
        return it->second->texture;
    }
    Image img = Backend().Render(font, line);
    ++s.rasterised;
    TexturePtr tex;
    // When the backend returns an empty image, the null texture is cached as well, at 0 bytes, and
    // the backend is not asked again for that line.
    if (!img.empty()) {
        tex = std::make_shared<Texture>("text:" + line, std::move(img));
        tex->filterMode = FilterMode::Bilinear;
    }
    size_t bytes = tex ? static_cast<size_t>(tex->width()) * static_cast<size_t>(tex->height()) * 4 : 0;
    // The key is copied here and moved on the next line, so these two cannot be swapped.
    s.lines.push_front({k, tex, bytes});
    s.index.emplace(std::move(k), s.lines.begin());
    s.bytes += bytes;
    // The line just made stays, even when it alone is over the limit.
    while (s.bytes > s.byteLimit && s.lines.size() > 1) {
        CachedLine& last = s.lines.back();
        s.bytes -= last.bytes;
        s.index.erase(last.key);
        s.lines.pop_back();
    }
    return tex;
}

} // namespace bd
