#pragma once

namespace bd {

// The loading screen's template "loadingProgress": its pictures, its own camera (drawn over the GUI,
// far from any play field) and the ramp values.
class LoadingScreenTemplate final {
public:
    LoadingScreenTemplate() = delete;

    static constexpr const char* kName = "loadingProgress";
    // Where the screen's pictures sit, away from every scene's view.
    static constexpr float kPlaceX = 10000;
    static constexpr float kPlaceY = 10000;

    static void Register();
};

} // namespace bd
