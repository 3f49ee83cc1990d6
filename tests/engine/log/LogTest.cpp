/*
 * Checks the log through LogCapture, which collects the entries written while it exists. One test
 * writes from nine threads at once and looks for lost, doubled or reordered lines; the other logs
 * from inside a listener to show that the nested entry is not delivered.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace bd {
namespace {

TEST(Log, EntriesWrittenFromManyThreadsArriveWholeOnceAndInEachThreadsOrder) {
    constexpr int kThreads = 8, kLines = 500;
    LogCapture cap;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                const std::string line = "worker " + std::to_string(t) + " line " + std::to_string(i);
                if (i % 2)
                    Log::Warning(line);
                else
                    Log::Info(line);
            }
        });
    for (int i = 0; i < kLines; ++i)
        Log::Error("main line " + std::to_string(i));
    for (auto& w : writers)
        w.join();

    const std::vector<LogEntry> entries = cap.Entries();
    ASSERT_EQ(entries.size(), static_cast<size_t>((kThreads + 1) * kLines));
    std::map<std::string, int> next;
    for (const LogEntry& e : entries) {
        const size_t at = e.message.find(" line ");
        ASSERT_NE(at, std::string::npos) << e.message;
        const std::string who = e.message.substr(0, at);
        EXPECT_EQ(std::stoi(e.message.substr(at + 6)), next[who]++) << e.message;
    }
    EXPECT_EQ(next.size(), static_cast<size_t>(kThreads + 1));
    EXPECT_EQ(cap.Count(LogLevel::Warning), kThreads * kLines / 2);
    EXPECT_EQ(cap.Count(LogLevel::Error), kLines);
}

TEST(Log, AListenerThatLogsDoesNotRecurse) {
    LogCapture cap;
    int calls = 0;
    const int id = Log::AddListener([&](const LogEntry& e) {
        ++calls;
        Log::Info("echo of " + e.message);
    });
    Log::Info("first");
    Log::RemoveListener(id);
    EXPECT_EQ(calls, 1);
    // The capture too holds only "first", so the echo reached neither listener nor capture.
    ASSERT_EQ(cap.Entries().size(), 1u);
    EXPECT_EQ(cap.Entries()[0].message, "first");
}

} // namespace
} // namespace bd
