// The beadline executable: parses the command line and runs the game.
#include "app/Runner.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/http/Http.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct Options {
    bool headless = false;
    int frames = -1;
    std::string dataDir;
    std::string screenshot;
    int level = -1;
    std::string levelFile;
};

void PrintUsage() {
    std::fprintf(stderr, "usage: beadline [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE]\n"
                         "                [--level N] [--level-file PATH]\n");
}

bool ParseInt(const char* s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!s[0] || *end || v < 0 || v > 100000000) return false;
    out = static_cast<int>(v);
    return true;
}

// Answers false on a bad command line.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--frames") {
            if (!value(v) || !ParseInt(v, o.frames)) return false;
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            o.dataDir = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            o.screenshot = v;
        } else if (a == "--level") {
            if (!value(v) || !ParseInt(v, o.level)) return false;
        } else if (a == "--level-file") {
            if (!value(v)) return false;
            o.levelFile = v;
        } else
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options opts;
    if (!Parse(argc, argv, opts)) {
        PrintUsage();
        return 2;
    }
    bd::Log::SetStderrEcho(true);
    if (!opts.dataDir.empty()) bd::Files::SetDataRoot(opts.dataDir);
    bd::Prefs::OpenDataRoot();
    bd::GUIText::InstallBackend(bd::MakeSdlFontBackend());
    int code = 0;
    bd::LevelChoice choice{std::max(0, opts.level), opts.levelFile};
    // Until the menus exist, the window and the screenshot start level 1 when no level is named.
    bd::LevelChoice shown = choice;
    if (shown.level == 0 && shown.file.empty()) shown.level = 1;
    if (!opts.screenshot.empty()) {
        code = bd::Runner::RunScreenshot(opts.screenshot, opts.frames >= 0 ? opts.frames : 1, shown);
    } else if (!opts.headless) {
        code = bd::Runner::RunWindow(opts.frames, shown);
    } else {
        // A level runs until it is over (an hour of play at most); the bare game for 60 frames.
        const bool level = choice.level > 0 || !choice.file.empty();
        code = bd::Runner::RunHeadless(opts.frames >= 0 ? opts.frames : level ? 216000 : 60, choice);
    }
    bd::Http::Shutdown();
    bd::Prefs::Close();
    return code;
}
