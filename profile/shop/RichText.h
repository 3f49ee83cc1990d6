#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace bd {

class GUIStyle;

// Text with colour tags, "<color=#rrggbbaa>part</color>", drawn in pieces: each line ("\r\n" or "\n"
// apart) is placed by the style's alignment, tagged parts in their colour and the rest in the
// style's text colour. An unclosed or malformed tag is shown as plain text.
class RichText final {
public:
    RichText() = delete;

    struct Run {
        std::string text;
        bool coloured = false;
        Color color{};
    };

    // The runs of each line.
    static std::vector<std::vector<Run>> Parse(const std::string& text);
    // The text without its tags, lines joined by "\n".
    static std::string Plain(const std::string& text);
    static void Draw(const Rect& rect, const std::string& text, const GUIStyle& style);
};

} // namespace bd
