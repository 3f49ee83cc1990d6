/*
 * Checks which links the application agrees to open and when a change of cursor visibility is
 * passed on. The fixture replaces the two window hooks with recorders that append to shared
 * vectors, so each test reads back what a window would have been asked to do. Setup switches
 * headless mode off, because links don't reach the opener while it is on.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bd {
namespace {

std::vector<std::string> g_opened;
std::vector<bool> g_shown;

// A window that records what it was asked.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_opened.clear();
        g_shown.clear();
        Application::urlOpener = [](std::string_view url) { g_opened.emplace_back(url); };
        Application::cursorShower = [](bool visible) { g_shown.push_back(visible); };
        Application::isHeadless = false;
        Cursor::visible = true;
    }
    // The hooks and flags are static, so they would carry over into other tests; they are put back
    // to no hooks, headless and a visible cursor.
    void TearDown() override {
        Application::urlOpener = nullptr;
        Application::cursorShower = nullptr;
        Application::isHeadless = true;
        Cursor::visible = true;
    }
};

TEST_F(ApplicationTest, OnlyHttpAndHttpsLinksOpenAndOthersAreRefusedWithAWarning) {
    LogCapture log;
    for (const char* url : {"http://example.com/a?b=1", "HTTPS://example.com/"})
        Application::OpenURL(url);
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "example.com", "http://",
          "https:///path", "http://exa mple.com", "http://example.com/\nsecond", "mailto:a@b.c"})
        Application::OpenURL(url);
    // The scheme is matched without regard to case, but the link is handed over exactly as
    // written.
    EXPECT_EQ(g_opened, (std::vector<std::string>{"http://example.com/a?b=1", "HTTPS://example.com/"}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 9);
}

TEST_F(ApplicationTest, AHeadlessRunOnlyLogsTheLink) {
    Application::isHeadless = true;
    LogCapture log;
    Application::OpenURL("https://example.com/");
    // The recorder is still installed here, so an empty list means the opener was bypassed.
    EXPECT_TRUE(g_opened.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Open URL: https://example.com/"));
}

TEST_F(ApplicationTest, TheCursorStateReachesTheWindowOnceAChangeAtTheEndOfTheFrame) {
    Cursor::Apply();
    Cursor::visible = false;
    // Apply passed on the initial true; assigning the field alone passes on nothing. The first
    // frame then reports false, the second has no change to report, and the third reports true.
    EXPECT_EQ(g_shown.size(), 1u);
    Engine::StepFrame();
    Engine::StepFrame();
    Cursor::visible = true;
    Engine::StepFrame();
    EXPECT_EQ(g_shown, (std::vector<bool>{true, false, true}));
}

} // namespace
} // namespace bd
