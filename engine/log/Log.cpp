/*
 * Builds one entry per call, prints it when the echo is on and hands it to the registered
 * listeners, all under one recursive lock that also guards the list, the next id and the echo
 * flag. LogCapture is such a listener: it registers on construction, stores what it gets under its
 * own mutex and unregisters on destruction. Its mutex is taken inside the log lock, so code
 * holding that mutex must not log.
 */
#include "engine/log/Log.h"

#include "engine/core/Object.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace bd {

namespace {

struct Registered {
    int id;
    Log::Listener fn;
};

// Built on first use, so a log call made during another file's static initialisation finds a
// constructed list.
std::vector<Registered>& Listeners() {
    static std::vector<Registered> listeners;
    return listeners;
}

// One writer at a time, from any thread; recursive for a listener that logs.
std::recursive_mutex& Lock() {
    static std::recursive_mutex m;
    return m;
}

int g_nextId = 1;
bool g_echo = false;
thread_local bool g_inWrite = false;

} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
    // The entry owns its text, since the views may point at temporaries of the caller.
    LogEntry entry{level, std::string(message), std::string(context)};
    std::lock_guard<std::recursive_mutex> lock(Lock());
    if (g_echo) {
        if (entry.context.empty())
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(level), entry.message.c_str(),
                         entry.context.c_str());
    }
    // A listener that logs must not recurse into the listeners again.
    if (g_inWrite) return;
    // An entry logged from inside a listener has been echoed by this point but reaches no listener
    // at all.
    g_inWrite = true;
    // A listener may add or remove listeners, which would invalidate the loop over the real list.
    // One removed during the loop still gets this entry; one added starts with the next.
    auto copy = Listeners();
    for (auto& l : copy) {
        // An exception stops here, so the other listeners still get the entry and the flag below
        // is reset.
        try {
            l.fn(entry);
        } catch (...) {
        }
    }
    g_inWrite = false;
}

static std::string ContextName(const Object* context) {
    return context ? context->name : std::string();
}

void Log::Info(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, ContextName(context));
}
void Log::Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, ContextName(context));
}
void Log::Error(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, ContextName(context));
}

int Log::AddListener(Listener listener) {
    std::lock_guard<std::recursive_mutex> lock(Lock());
    int id = g_nextId++;
    Listeners().push_back({id, std::move(listener)});
    return id;
}

// Waits for a Write on another thread to finish, so the listener is no longer running there on
// return. An unknown id does nothing.
void Log::RemoveListener(int id) {
    std::lock_guard<std::recursive_mutex> lock(Lock());
    auto& ls = Listeners();
    for (auto it = ls.begin(); it != ls.end(); ++it) {
        if (it->id == id) {
            ls.erase(it);
            return;
        }
    }
}

void Log::SetStderrEcho(bool on) {
    std::lock_guard<std::recursive_mutex> lock(Lock());
    g_echo = on;
}

LogCapture::LogCapture() {
    id_ = Log::AddListener([this](const LogEntry& e) {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.push_back(e);
    });
}

LogCapture::~LogCapture() {
    Log::RemoveListener(id_);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
}

void LogCapture::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
}

// Searches the message only, not the context.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

std::string LogCapture::Problems() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string out;
    for (const LogEntry& e : entries_)
        if (e.level != LogLevel::Info) out += std::string(Log::LevelName(e.level)) + ": " + e.message + "\n";
    return out;
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (auto& e : entries_)
        if (e.level == level) ++n;
    return n;
}

} // namespace bd
