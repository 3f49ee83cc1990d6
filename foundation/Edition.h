#pragma once

namespace bd {

// Which edition runs, asked in one place: the desktop build (the build data's `standalone`) and the
// premium edition both play without shops, lives, adverts or social buttons.
class Edition final {
public:
    Edition() = delete;

    // A desktop build: false while no game manager or build data is loaded.
    static bool Desktop();

    // The desktop build or the premium edition.
    static bool DesktopOrPremium();
};

} // namespace bd
