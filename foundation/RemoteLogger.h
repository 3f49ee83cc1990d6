#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace bd {

struct LogEntry;

// A debugging aid that forwards the engine's log to the game server, a few entries per frame. It is
// on only when the tunable REMOTE_LOGGER is set; otherwise its object switches itself off. One logger
// serves the run: a later one removes itself. Main thread only.
class RemoteLogger final : public Component {
    BD_TYPE(RemoteLogger, Component)

public:
    // Entries sent per frame at most.
    static constexpr int MAX_BUFFER_SIZE = 5;

    RemoteLogger() = default;
    RemoteLogger(const RemoteLogger&) = delete;
    RemoteLogger& operator=(const RemoteLogger&) = delete;

    // The registered logger, or empty.
    static Ref<RemoteLogger> instance;
    // Texts waiting to be sent.
    static std::deque<std::string> log;
    // Sends one joined message; the server connector's debug message unless a test replaces it.
    using Sender = std::function<void(const std::string&)>;
    static Sender sender;

    // Queues `text` for sending while a logger is registered; nothing otherwise.
    static void Log(std::string_view text);
    // Blank as "+", ASCII letters and digits as they are, every other character as "%" and its code in
    // lower-case hexadecimal of at least two digits (UTF-8 text is taken by code point).
    static std::string UrlEncode(std::string_view text);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLogEntry(const LogEntry& entry);
    void StopListening();

    int listenerId_ = 0;
    // Set while the logger writes its own error, so that error is not queued again.
    bool reporting_ = false;
};

} // namespace bd
