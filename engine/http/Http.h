#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bd {

// The outcome of a GET: the reply, or why there is none.
struct HttpResponse {
    std::string url;
    int status = 0;    // HTTP status of the final reply; 0 when none came
    std::string error; // empty when a whole reply came (whatever its status), else the failure
    std::vector<std::pair<std::string, std::string>> headers; // of the final reply, in order
    std::vector<uint8_t> body;                                // empty on failure

    bool ok() const { return error.empty(); }
    // The first header of that name, compared without case; empty when absent.
    std::string_view Header(std::string_view name) const;
};

struct HttpOptions {
    int timeoutMs = 30000;                  // for the whole transfer
    size_t maxBodyBytes = size_t(16) << 20; // a longer reply fails
};

// GET requests over HTTP or HTTPS, run on one worker thread; each completion is delivered on the main
// thread in the AfterUpdate phase of a later frame. Redirects are followed (to HTTP or HTTPS only).
// A request belongs to an owner (a game object or component): once the owner is destroyed, or its
// scene unloaded, the request is dropped and its completion never runs. Call from the main thread.
class Http final {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    // Starts a GET of `url` for `owner` and answers its id. `done` runs exactly once unless cancelled
    // or the owner died. A null owner binds the request to nothing (engine services).
    static int Get(std::string url, Ref<Object> owner, Completion done, const HttpOptions& options = {});
    // Drops a request; its completion never runs. Unknown ids are ignored.
    static void Cancel(int id);
    // Runs the completions that have arrived; answers how many ran. The frame hook calls it.
    static int DeliverCompleted();
    // Requests started and neither delivered nor cancelled.
    static int Pending();
    // Completions that have arrived and wait for the next delivery.
    static int Arrived();
    // Stops the worker and drops every request (at exit; also done by World::Reset's listener).
    static void Shutdown();
};

} // namespace bd
