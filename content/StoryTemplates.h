#pragma once

namespace bd {

class GameObject;
class IntroOutroSequences;

// The story's templates: "Dialog Template" (the dialog player the level-blob loader fills), the
// comics closing the first map and the final comics "lv180ComicsFinal", drawn in code.
struct StoryTemplates {
    static constexpr const char* kDialogTemplate = "Dialog Template";
    static constexpr const char* kFinalComics = "lv180ComicsFinal";
    static constexpr const char* kFirstMapComics = "Story/Lv91ComicsWin";
    // The level whose win closes the first map with a comics.
    static constexpr int kFirstMapLastLevel = 91;

    static void Register();
    // The comics of the first map's end, made under `sequences` and appended to its win list.
    static void AddFirstMapComics(IntroOutroSequences& sequences);
};

} // namespace bd
