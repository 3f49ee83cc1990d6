/*
 * Measures the frame rate over real time and shows it with other engine readings as a text label.
 * Update counts frames, refreshes both rates once an interval has passed and rebuilds the text on
 * every frame; OnGUI only draws the text stored last. Start has to set the interval's beginning
 * before the first Update.
 */
#include "foundation/FPS.h"

#include "engine/core/World.h"
#include "engine/gui/GUILayout.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/time/Time.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace bd {

namespace {

constexpr const char* kLineBreak = "\n";
// The game asks for no frame rate of its own and records no fixed-rate captures.
constexpr int kTargetFrameRate = -1;
constexpr int kCaptureFramerate = 0;

std::string Fixed2(float v) {
    // The longest float takes 44 bytes here: a sign, 39 digits, the point, two decimals and the
    // closing zero.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

// The shortest text that reads back as the same float.
std::string Shortest(float v) {
    char buf[48];
    // to_chars writes no closing zero, so the string is built from the range it returns.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

} // namespace

void FPS::Start() {
    // Only an object without a parent is asked to survive scene loads.
    if (!transform().parent()) World::DontDestroyOnLoad(gameObject());
    lastInterval = Time::realtimeSinceStartup;
    frames = 0;
    Graphics::vSyncCount = 1;
}

void FPS::Update() {
    ++frames;
    const float now = Time::realtimeSinceStartup;
    // With frames of 30 ms and an interval of 0.5, the test first passes at 0.51 s: 17 / 0.51
    // gives about 33.3.
    if (now > lastInterval + updateInterval) {
        fps = static_cast<float>(frames) / (now - lastInterval);
        frames = 0;
        lastInterval = now;
        // Unlike fps, this comes from the latest frame alone; a zero delta gives 0 instead of a
        // division by zero.
        fps2 = Time::deltaTime > 0 ? 1.0f / Time::deltaTime : 0.0f;
    }
    GUIT = BuildText();
}

std::string FPS::BuildText() const {
    const std::string nl = kLineBreak;
    std::string t;
    t += Fixed2(fps) + nl + Fixed2(fps2) + nl;
    t += nl;
    t += "vSyncCount:" + std::to_string(Graphics::vSyncCount) + nl;
    t += "targetFrameRate:" + std::to_string(kTargetFrameRate) + nl;
    t += nl;
    t += "deltaTime:" + Shortest(Time::deltaTime) + nl;
    t += "fixedDeltaTime:" + Shortest(Time::fixedDeltaTime) + nl;
    t += "unscaledDeltaTime:" + Shortest(Time::unscaledDeltaTime) + nl;
    t += "fixedUnscaledDeltaTime:" + Shortest(Time::fixedDeltaTime) + nl;
    t += nl;
    t += "captureFramerate:" + std::to_string(kCaptureFramerate) + nl;
    t += "renderedFrameCount:" + std::to_string(Graphics::framesDrawn) + nl;
    t += "timeScale:" + Shortest(Time::timeScale) + nl;
    const std::vector<std::string> pads = Input::GetJoystickNames();
    t += "JoyConnected:" + std::to_string(pads.size()) + nl;
    for (size_t i = 0; i < pads.size(); ++i)
        t += "j" + std::to_string(i) + ":" + pads[i] + nl;
    t += nl;
    t += "JoyKeyPressed:";
    for (KeyCode k : Input::HeldKeys())
        t += KeyCodeName(k) + "   ";
    return t;
}

void FPS::OnGUI() {
    GUILayout::Label(GUIContent(GUIT));
}

} // namespace bd
