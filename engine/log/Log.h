#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

class Object;

enum class LogLevel { Info, Warning, Error };

// One entry of the engine log; `context` names the object it was logged for, if any.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;
};

// The engine log. Any thread may write: entries are whole and in one order for the echo and every
// listener; listeners run on the writing thread, one entry at a time.
class Log final {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, std::string_view context = {});

    // Adds a listener; the returned id removes it again.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Writes every entry to standard error as "[info] ..." lines (the executable turns this on).
    static void SetStderrEcho(bool on);

    static const char* LevelName(LogLevel level);
};

// Collects log entries while alive, from any thread; for tests.
class LogCapture final {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The entries so far (a copy: workers may be adding).
    std::vector<LogEntry> Entries() const;
    // True if some entry of this level contains `text`.
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    // Every warning and error so far, one a line: "error: text".
    std::string Problems() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    int id_ = 0;
};

} // namespace bd
