#pragma once

namespace bd {

// The final comics of the last level, "lv180ComicsFinal": an outro element that ends at once (the
// story's own pictures are not drawn yet).
class FinalComics final {
public:
    FinalComics() = delete;
    static constexpr const char* kTemplate = "lv180ComicsFinal";
    // Registers the template unless another one holds the name.
    static void Register();
};

} // namespace bd
