/*
 * Collects log entries in a static queue and sends them on from Update in batches. Awake registers
 * the one instance, OnEnable then subscribes it to the engine log, and OnDisable or OnDestroy ends
 * the subscription. OnEnable refuses an unregistered logger, so registration has to come first.
 */
#include "foundation/RemoteLogger.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/GamePrefs.h"
#include "net/Connector.h"

#include <cstdint>
#include <cstdio>
#include <exception>

namespace bd {

Ref<RemoteLogger> RemoteLogger::instance;
std::deque<std::string> RemoteLogger::log;
RemoteLogger::Sender RemoteLogger::sender = [](const std::string& message) {
    Connector::instance()->SendDebugMessage(message);
};

namespace {

// The next code point of UTF-8 text; a byte that starts no valid sequence stands for itself.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto b0 = static_cast<uint8_t>(s[i]);
    size_t extra = 0;
    if (b0 >= 0xC2 && b0 < 0xE0)
        extra = 1;
    else if (b0 >= 0xE0 && b0 < 0xF0)
        extra = 2;
    else if (b0 >= 0xF0 && b0 < 0xF5)
        extra = 3;
    // A sequence cut off by the end of the text falls back to single bytes. Each path moves `i`
    // forward, which lets the loop in UrlEncode end.
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return b0;
    }
    // The mask keeps the payload bits of the lead byte. For C3 A9, 0xC3 & 0x1F is 3, and (3 << 6)
    // | 0x29 gives 0xE9.
    uint32_t cp = b0 & (0x3Fu >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<uint8_t>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return b0;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    i += extra + 1;
    return cp;
}

bool IsAsciiAlnum(uint32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

void RemoteLogger::Log(std::string_view text) {
    // With no logger nothing drains the queue, so nothing is kept.
    if (!instance.alive()) return;
    log.emplace_back(text);
}

std::string RemoteLogger::UrlEncode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const uint32_t c = NextCodePoint(text, i);
        if (c == ' ') {
            out += '+';
        } else if (IsAsciiAlnum(c)) {
            out += static_cast<char>(c);
        } else {
            char buf[16];
            // A newline becomes "%0a" and U+00E9 becomes "%e9"; a code point above 0xFF takes more
            // digits, still well within buf.
            std::snprintf(buf, sizeof buf, "%%%02x", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out;
}

void RemoteLogger::Awake() {
    if (!GamePrefs::instance()->REMOTE_LOGGER) {
        // Returning here leaves `instance` untouched, so a switched-off logger never registers.
        gameObject()->SetActive(false);
        return;
    }
    World::DontDestroyOnLoad(gameObject());
    if (RemoteLogger* first = instance.get(); first && first != this) {
        World::Destroy(gameObject());
        return;
    }
    instance = this;
}

void RemoteLogger::OnEnable() {
    // Only the registered logger listens; a second one is on its way out.
    if (instance != this || gameObject()->IsDestroying() || listenerId_ != 0) return;
    Connector::instance()->RefreshConnector();
    // The listener holds a Ref, not a bare `this`, and skips the entry when the Ref gives null.
    Ref<RemoteLogger> self(this);
    listenerId_ = Log::AddListener([self](const LogEntry& entry) {
        if (RemoteLogger* logger = self.get()) logger->OnLogEntry(entry);
    });
}

void RemoteLogger::OnDisable() {
    StopListening();
}

void RemoteLogger::OnDestroy() {
    StopListening();
    if (instance == this) {
        instance.reset();
        // The queue is static, so only the registered logger may empty it.
        log.clear();
    }
}

void RemoteLogger::StopListening() {
    if (listenerId_ != 0) Log::RemoveListener(listenerId_);
    // Zero marks "not subscribed", so OnDestroy after OnDisable removes nothing twice.
    listenerId_ = 0;
}

void RemoteLogger::OnLogEntry(const LogEntry& entry) {
    if (reporting_) return;
    // The engine log carries the object an entry was written for where a stack trace would be.
    log.push_back(entry.message + "\n" + entry.context);
}

void RemoteLogger::Update() {
    if (log.empty()) return;
    std::string message;
    // With 7 entries waiting, this frame takes 5 and the next takes 2. They leave the queue before
    // the send, so a send that throws is not repeated.
    for (int n = 0; n < MAX_BUFFER_SIZE && !log.empty(); ++n) {
        message += "\n" + log.front();
        log.pop_front();
    }
    try {
        Connector::instance()->RefreshConnector();
        if (sender) sender(message);
    } catch (const std::exception& e) {
        reporting_ = true;
        Log::Error(e.what(), gameObject());
        reporting_ = false;
    }
}

} // namespace bd
