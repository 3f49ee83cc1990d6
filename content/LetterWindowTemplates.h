#pragma once

namespace bd {

// The windows of the letters and keys of the map and the prize window, with their effects.
class LetterWindowTemplates final {
public:
    LetterWindowTemplates() = delete;

    static constexpr const char* kLetterTakenFx = "FX/LetterTaken";
    static constexpr const char* kLettersAllFx = "FX/LettersAll";

    // Templates; a second call is harmless.
    static void Register();
};

} // namespace bd
