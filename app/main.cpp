// The beadline executable: parses the command line and runs the game.
#include "app/Runner.h"
#include "engine/files/Files.h"
#include "engine/gui/GUIText.h"
#include "engine/gui/sdl/SdlFont.h"
#include "engine/http/Http.h"
#include "engine/http/ReachabilityChecker.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "foundation/BuildData.h"
#include "net/NetReplay.h"
#include "net/RequestObject.h"
#include "screens/states/States.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

namespace {

// Every default here is a value that means "not given", which main tests for: -1 for the numbers
// and an empty string for the paths and names. The checks in AddOptions refuse a minus sign, so -1
// cannot be typed by the user.
struct Options {
    bool headless = false;
    // 0 is a count the user may give, so "not given" has to be negative. The window then runs
    // until it is closed, the headless run falls back on the caps in Runner, and a screenshot
    // takes one frame.
    int frames = -1;
    std::string dataDir;
    std::string screenshot;
    int level = -1;
    std::string levelFile;
    bool traceStates = false;
    std::string scene;
    bool drawDebug = false;
    std::string netCheck;
    std::string netReplay;
    bool editor = false;
};

// Numbers are plain decimal digits: no sign, base prefix, exponent or spaces.
const CLI::Validator kDecimal(
    [](const std::string& text) {
        // Nine digits at most keep the value below 1000000000, which fits an int. "12" passes;
        // "+12", "0x1F", "1e3" and " 5" each hold a character that is no digit and are refused.
        const bool digits =
            !text.empty() && text.size() <= 9 &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        return digits ? std::string() : "\"" + text + "\" is not a decimal number";
    },
    "");

const CLI::Validator kNotEmpty(
    [](const std::string& text) { return text.empty() ? std::string("the value is empty") : std::string(); },
    "");

// Fills `app` with the executable's options, written into `o`.
void AddOptions(CLI::App& app, Options& o) {
    // Both validators must accept the text. The empty description keeps their wording out of the
    // help, where the type name N stands alone.
    const CLI::Validator count = kDecimal & CLI::Range(0, 100000000).description("");
    app.set_version_flag("--version", BD_VERSION, "Print the version and exit");
    app.add_flag("--headless", o.headless, "Run with no window, sound or input devices");
    app.add_option("--frames", o.frames, "Stop after N frames")->type_name("N")->check(count);
    app.add_option("--data-dir", o.dataDir, "Keep settings and profiles in DIR")
        ->type_name("DIR")
        ->check(kNotEmpty);
    app.add_option("--screenshot", o.screenshot, "Render offscreen and write the last frame to FILE as PNG")
        ->type_name("FILE")
        ->check(kNotEmpty);
    // The option is kept so that the later ones can exclude it: naming two of --level,
    // --level-file and --scene is a parse error, so a LevelChoice never carries more than one of
    // them.
    CLI::Option* level =
        app.add_option("--level", o.level, "Start the built-in level N (1 to the last level)")
            ->type_name("N")
            ->check(kDecimal & CLI::Range(1, 100000000).description(""));
    CLI::Option* file = app.add_option("--level-file", o.levelFile, "Start the level stored in PATH")
                            ->type_name("PATH")
                            ->check(kNotEmpty)
                            ->excludes(level);
    app.add_flag("--trace-states", o.traceStates, "Log every change of screen state");
    app.add_option("--scene", o.scene, "Start the scene NAME (DebugOverlay, DebugGui, DebugMotion)")
        ->type_name("NAME")
        ->check(kNotEmpty)
        ->excludes(level)
        ->excludes(file);
    app.add_flag("--editor", o.editor, "Enable the parameter editor (F12 in the game) for this run");
    app.add_flag("--draw-debug", o.drawDebug, "Draw the debug layer (roads, markers, labels) over the game");
    // The address is checked while parsing, so a bad one ends the program with 2 before anything
    // starts.
    app.add_option("--net-check", o.netCheck, "Verify internet access with a GET of URL (http or https)")
        ->type_name("URL")
        ->check(CLI::Validator(
            [](const std::string& url) {
                return bd::ReachabilityChecker::IsVerificationUrl(url)
                           ? std::string()
                           : std::string("not an http or https address");
            },
            ""));
    app.add_option("--net-replay", o.netReplay,
                   "Headless: deliver the game-server reads of FILE, one hex line each, one a frame")
        ->type_name("FILE");
}

} // namespace

// Answers 2 for a bad command line, an unknown scene or an unknown level, 1 when the start-up
// fails, and otherwise the exit code of the Runner loop that ran. The returns before the loop skip
// SaveAndClose, since the settings store is not open yet.
int main(int argc, char** argv) {
    Options opts;
    CLI::App app("Beadline, a ball-chain shooter.", "beadline");
    AddOptions(app, opts);
    try {
        // --help and --version leave the parser as exceptions too; app.exit prints what belongs to
        // them and answers 0.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version answer 0; a bad command line 2.
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (!opts.scene.empty() && !bd::Runner::HasScene(opts.scene)) {
        std::fprintf(stderr, "--scene: no scene named %s\n%s", opts.scene.c_str(), app.help().c_str());
        return 2;
    }
    // From here on problems are reported through Log, so the echo goes on before the first step
    // that can fail that way. The usage errors print to stderr themselves.
    bd::Log::SetStderrEcho(true);
    if (!opts.netReplay.empty()) {
        // A bad replay is refused before any frame.
        bd::NetReplay::Reads reads;
        std::string why;
        if (!bd::NetReplay::Load(opts.netReplay, reads, why)) {
            bd::Log::Error("--net-replay " + why);
            return 1;
        }
        // Only RunHeadless delivers the reads. --screenshot is refused even beside --headless
        // because it wins the choice of loop below.
        if (!opts.headless || !opts.screenshot.empty()) {
            bd::Log::Error("--net-replay runs with --headless only");
            return 1;
        }
        bd::NetReplay::Install(std::move(reads));
    }
    bd::Runner::CatchQuitSignals();
    if (!bd::Runner::LoadDataFiles()) return 1;
    // The parser only bounds the number; whether such a level exists is known once the built-in
    // levels are registered, which LevelProblem does.
    if (opts.level > 0) {
        if (const std::string why = bd::Runner::LevelProblem(opts.level); !why.empty()) {
            std::fprintf(stderr, "--level: %s\n%s", why.c_str(), app.help().c_str());
            return 2;
        }
    }
    // Called without the flag as well, since it also copies the DRAW_DEBUG tunable into the debug
    // layer.
    bd::Runner::SetDrawDebug(opts.drawDebug);
    bd::BuildData::gameEditorForRun = opts.editor;
    if (!opts.netCheck.empty()) bd::ReachabilityChecker::verificationUrl = opts.netCheck;
    if (opts.traceStates) bd::States::TraceToLog();
    // The root is set before the store is opened, because OpenDataRoot takes no path. The typed
    // folder is passed on again so that an unusable one stops the game, where the default folder
    // would fall back to memory.
    if (!opts.dataDir.empty()) bd::Files::SetDataRoot(opts.dataDir);
    if (!bd::Runner::OpenDataFolder(opts.dataDir)) return 1;
    // Installed here once for all three loops, none of which sets up a font backend itself.
    bd::GUIText::InstallBackend(bd::MakeSdlFontBackend());
    int code = 0;
    // No level or scene named: the game starts in its root scene, on the splash.
    bd::LevelChoice choice{std::max(0, opts.level), opts.levelFile, opts.scene};
    // --screenshot comes first, so it decides even when --headless is given too.
    if (!opts.screenshot.empty()) {
        code = bd::Runner::RunScreenshot(opts.screenshot, opts.frames >= 0 ? opts.frames : 1, choice);
    } else if (!opts.headless) {
        code = bd::Runner::RunWindow(opts.frames, choice);
    } else {
        code = bd::Runner::RunHeadless(opts.frames, choice);
    }
    // The loops have already saved once in their own shutdown. The network side stops next, and
    // the store closes last, after a final save.
    bd::RequestObject::StopWaiters();
    bd::Http::Shutdown();
    bd::Runner::SaveAndClose();
    return code;
}
