#pragma once

#include <string>

namespace bd {

// The lesson templates the level records name in their `tutorial` field, "Tutorials/Level<N>"
// (one lesson object with its tooltips and pictures for level N), and the highlight picture the
// lessons put on target balls.
class TutorialTemplates final {
public:
    TutorialTemplates() = delete;

    static constexpr const char* kFolder = "Tutorials";
    static constexpr const char* kHighlight = "Tutorials/BallHighlight";
    // "Tutorials/Level<N>".
    static std::string LessonPath(int level);
    // Registers every lesson template; a second call is harmless.
    static void Register();
};

} // namespace bd
