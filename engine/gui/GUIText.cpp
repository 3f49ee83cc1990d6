#include "engine/gui/GUIText.h"

#include "engine/gui/GUIStyle.h"
#include "engine/gui/sdl/SdlFontBackend.h"

#include <cmath>
#include <map>
#include <tuple>

namespace bd {

namespace {

using Key = std::tuple<std::string, int, bool, bool, std::string>;

Key MakeKey(const FontDesc& f, std::string_view text) {
    return {f.family, f.size, f.bold, f.italic, std::string(text)};
}

struct TextState {
    std::unique_ptr<FontBackend> backend;
    std::map<Key, float> widths;
    std::map<Key, TexturePtr> textures;
};

TextState& State() {
    static TextState s;
    return s;
}

// Caches are dropped whole when they grow past these; texts of a screen are few.
constexpr size_t kMaxWidths = 8192;
constexpr size_t kMaxTextures = 1024;

// Length of the UTF-8 sequence that starts with `c`.
size_t CharLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 6) return 2;
    if ((c >> 4) == 14) return 3;
    if ((c >> 3) == 30) return 4;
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
    if (!s.backend) s.backend = std::make_unique<SdlFontBackend>();
    return *s.backend;
}

void GUIText::SetBackend(std::unique_ptr<FontBackend> backend) {
    ClearCache();
    State().backend = std::move(backend);
}

void GUIText::ClearCache() {
    State().widths.clear();
    State().textures.clear();
}

size_t GUIText::CachedTextures() {
    return State().textures.size();
}

FontDesc GUIText::SpecOf(const GUIStyle& style, float scale) {
    FontDesc f;
    f.family = style.font.empty() ? kDefaultFamily : style.font;
    int size = style.fontSize > 0 ? style.fontSize : kDefaultFontSize;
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
    if (text.empty()) return out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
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
    auto it = s.textures.find(k);
    if (it != s.textures.end()) return it->second;
    Image img = Backend().Render(font, line);
    TexturePtr tex;
    if (!img.empty()) {
        tex = std::make_shared<Texture>("text:" + line, std::move(img));
        tex->filterMode = FilterMode::Bilinear;
    }
    if (s.textures.size() >= kMaxTextures) s.textures.clear();
    s.textures.emplace(std::move(k), tex);
    return tex;
}

} // namespace bd
