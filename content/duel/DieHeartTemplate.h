#pragma once

namespace bd {

// The duel's resurrection offer "Gui_DieHeart": the heart with the price on it, the gold button
// above it, the time bar below it and the discount badge, all drawn in code.
class DieHeartTemplate final {
public:
    DieHeartTemplate() = delete;

    static constexpr const char* kTemplate = "Gui_DieHeart";

    // Registers the template; later calls do nothing.
    static void Register();
};

} // namespace bd
