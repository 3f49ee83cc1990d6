#include "engine/core/Application.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace bd {

static bool g_quit = false;
bool Application::isFocused = true;
bool Application::isHeadless = true;
bool Cursor::visible = true;
void (*Application::urlOpener)(std::string_view) = nullptr;

void Application::Quit() {
    if (g_quit) return;
    g_quit = true;
    World::Get().BroadcastQuit();
}

bool Application::IsQuitRequested() {
    return g_quit;
}
void Application::ClearQuitRequest() {
    g_quit = false;
}

void Application::SetFocus(bool focused) {
    if (isFocused == focused) return;
    isFocused = focused;
    World::Get().BroadcastFocus(focused);
}

void Application::OpenURL(std::string_view url) {
    Log::Info("Open URL: " + std::string(url));
    if (urlOpener && !isHeadless) urlOpener(url);
}

} // namespace bd
