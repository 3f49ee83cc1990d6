/*
 * Supplies Application with SDL-backed functions for opening links and showing the cursor, both
 * plugged in by one Install call.
 */
#include "engine/core/sdl/SdlApplication.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"

#include <SDL.h>

#include <string>

namespace bd {

namespace {

void OpenWithSdl(std::string_view url) {
    // SDL needs a null-terminated string, which a string_view does not promise.
    const std::string link(url);
    if (SDL_OpenURL(link.c_str()) != 0) Log::Warning("Open URL failed: " + link + ": " + SDL_GetError());
}

void ShowWithSdl(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace

void SdlApplication::Install() {
    Application::urlOpener = OpenWithSdl;
    Application::cursorShower = ShowWithSdl;
    Cursor::Apply();
}

} // namespace bd
