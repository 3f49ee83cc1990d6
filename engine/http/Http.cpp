/*
 * Runs HTTP GET requests on a worker thread and hands their results to completions on the main
 * thread. Http::Get records the completion in the waiting map and queues the request; the worker
 * starts it with libcurl, gathers headers and body through callbacks and queues the finished
 * response. DeliverCompleted, hooked to run after the update phase, matches responses to waiting
 * entries by id and calls the completions. An id missing from the waiting map means the result is
 * dropped, which is how cancelled requests and vanished owners are handled. The two threads share
 * only the queues under the worker's mutex and the stop flag, besides libcurl's wakeup call.
 */
#include "engine/http/Http.h"

#include "engine/core/World.h"
#include "engine/http/CurlLibrary.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace bd {

namespace {

constexpr size_t kMaxHeaders = 200;

struct Request {
    int id;
    std::string url;
    HttpOptions options;
};

// One transfer, owned by the worker thread.
struct Transfer {
    int id = 0;
    CURL* easy = nullptr;
    HttpOptions options;
    HttpResponse response;
    bool overCap = false;
    bool tooManyHeaders = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // With a cap of 1000 and 900 bytes stored, a chunk of 200 would make 1100 and stops the
    // transfer, while a chunk of 100 still fits. libcurl reports only a write error, so the flag
    // tells Finish the real reason.
    if (t->response.body.size() + n > t->options.maxBodyBytes) {
        t->overCap = true;
        return 0; // aborts the transfer
    }
    t->response.body.insert(t->response.body.end(), data, data + n);
    return n;
}

// Called once per header line. Returning anything other than n would abort the transfer, so lines
// that hold no header are acknowledged as well.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    // A status line starts the headers of a new reply (after a redirect or a 100 Continue).
    if (line.rfind("HTTP/", 0) == 0) {
        t->response.headers.clear();
        return n;
    }
    size_t colon = line.find(':');
    if (line.empty() || colon == std::string_view::npos) return n;
    // The count starts again with each status line, so the limit applies to one reply and not to a
    // whole chain of redirects.
    if (t->response.headers.size() >= kMaxHeaders) {
        t->tooManyHeaders = true;
        return 0;
    }
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    // Repeated headers stay separate entries in the order they arrived.
    t->response.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    return n;
}

// Owns the libcurl multi handle and the thread that drives it. Other threads only fill or empty
// the locked queues and call multiWakeup, the one multi call libcurl allows from another thread
// while the handle is in use.
class Worker {
public:
    explicit Worker(const CurlLibrary& lib) : lib_(lib) {
        multi_ = lib_.multiInit();
        // Started in the constructor's body, when the flag, mutex and queues declared after
        // thread_ already exist.
        thread_ = std::thread([this] { Run(); });
    }
    ~Worker() {
        // The flag is set before the wakeup so that the woken loop sees it. Once the thread is
        // joined, active_ can be touched from here, and each easy handle is detached before the
        // multi handle goes.
        stop_ = true;
        lib_.multiWakeup(multi_);
        thread_.join();
        for (auto& [id, t] : active_) {
            lib_.multiRemoveHandle(multi_, t->easy);
            lib_.easyCleanup(t->easy);
        }
        lib_.multiCleanup(multi_);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Start(Request r) {
        {
            std::lock_guard lock(mutex_);
            incoming_.push_back(std::move(r));
        }
        // Without the wakeup a new request could sit in the queue until the poll times out, up to
        // a second later.
        lib_.multiWakeup(multi_);
    }
    void Cancel(int id) {
        {
            std::lock_guard lock(mutex_);
            cancels_.push_back(id);
        }
        lib_.multiWakeup(multi_);
    }
    std::deque<std::pair<int, HttpResponse>> TakeDone() {
        std::lock_guard lock(mutex_);
        return std::exchange(done_, {});
    }
    int DoneCount() {
        std::lock_guard lock(mutex_);
        return static_cast<int>(done_.size());
    }

private:
    void Run() {
        while (!stop_) {
            std::deque<Request> starts;
            std::vector<int> cancels;
            {
                // The queues are swapped out under the lock and worked on after it, so Start and
                // Cancel do not wait for network work.
                std::lock_guard lock(mutex_);
                starts.swap(incoming_);
                cancels.swap(cancels_);
            }
            for (int id : cancels) {
                auto it = active_.find(id);
                // The id may have finished already. Its response is then dropped in
                // DeliverCompleted, since the waiting entry is gone.
                if (it == active_.end()) continue;
                lib_.multiRemoveHandle(multi_, it->second->easy);
                lib_.easyCleanup(it->second->easy);
                active_.erase(it);
            }
            for (Request& r : starts)
                Begin(r);
            int running = 0;
            lib_.multiPerform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = lib_.multiInfoRead(multi_, &left))
                if (msg->msg == CURLMSG_DONE) Finish(msg);
            // Sleeps until there is socket activity, a libcurl timer, a wakeup or one second has
            // passed. A wakeup sent before the poll begins is not lost: it makes the poll return
            // at once.
            if (!stop_) lib_.multiPoll(multi_, nullptr, 0, 1000, nullptr);
        }
    }

    void Begin(Request& r) {
        auto t = std::make_unique<Transfer>();
        t->id = r.id;
        t->options = r.options;
        t->response.url = r.url;
        CURL* e = lib_.easyInit();
        t->easy = e;
        lib_.easySetopt(e, CURLOPT_URL, r.url.c_str());
        lib_.easySetopt(e, CURLOPT_HTTPGET, 1L);
        // The allowed schemes are set for redirects too, so a reply cannot send the transfer on to
        // another protocol.
        lib_.easySetopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        lib_.easySetopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        lib_.easySetopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        lib_.easySetopt(e, CURLOPT_MAXREDIRS, 5L);
        // Keeps libcurl from using signals for its timeouts, which does not suit a process with
        // several threads.
        lib_.easySetopt(e, CURLOPT_NOSIGNAL, 1L);
        // libcurl reads a timeout of 0 as no limit, hence the minimum of 1 ms.
        lib_.easySetopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, r.options.timeoutMs)));
        // Lets libcurl give up early when the server declares a larger size; OnBody checks the
        // bytes that actually arrive.
        lib_.easySetopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.options.maxBodyBytes));
        lib_.easySetopt(e, CURLOPT_ACCEPT_ENCODING, "");
        lib_.easySetopt(e, CURLOPT_USERAGENT, "beadline");
        lib_.easySetopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        lib_.easySetopt(e, CURLOPT_WRITEFUNCTION, OnBody);
        lib_.easySetopt(e, CURLOPT_WRITEDATA, t.get());
        lib_.easySetopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
        lib_.easySetopt(e, CURLOPT_HEADERDATA, t.get());
        lib_.easySetopt(e, CURLOPT_PRIVATE, t.get());
        lib_.multiAddHandle(multi_, e);
        active_.emplace(r.id, std::move(t));
    }

    // Turns a finished transfer into a response and releases its handle. An HTTP status such as
    // 404 still counts as CURLE_OK, so it arrives with its status and body and gets no error text
    // here.
    void Finish(CURLMsg* msg) {
        Transfer* t = nullptr;
        lib_.easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        if (!t) return;
        CURLcode code = msg->data.result;
        long status = 0;
        lib_.easyGetinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse& r = t->response;
        r.status = static_cast<int>(status);
        if (code != CURLE_OK) {
            if (t->overCap || code == CURLE_FILESIZE_EXCEEDED)
                r.error = "reply body over " + std::to_string(t->options.maxBodyBytes) + " bytes";
            else if (t->tooManyHeaders)
                r.error = "reply with more than " + std::to_string(kMaxHeaders) + " headers";
            else if (code == CURLE_OPERATION_TIMEDOUT)
                r.error = "timed out after " + std::to_string(t->options.timeoutMs) + " ms";
            else
                r.error = t->errorText[0] ? t->errorText : lib_.easyStrerror(code);
            // A failed transfer delivers no partial body. Status and headers received so far are
            // kept.
            r.body.clear();
        }
        // The id and response are taken out first, because r lives inside the Transfer that the
        // erase destroys. msg must not be read after the handle is removed either.
        int id = t->id;
        HttpResponse out = std::move(r);
        lib_.multiRemoveHandle(multi_, t->easy);
        lib_.easyCleanup(t->easy);
        active_.erase(id);
        std::lock_guard lock(mutex_);
        done_.emplace_back(id, std::move(out));
    }

    const CurlLibrary& lib_;
    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::deque<Request> incoming_;                    // under mutex_
    std::vector<int> cancels_;                        // under mutex_
    std::deque<std::pair<int, HttpResponse>> done_;   // under mutex_
    std::map<int, std::unique_ptr<Transfer>> active_; // worker thread only
};

// The main thread's side of a request. The owned flag tells a request made without an owner from
// one whose owner has since gone, as both have a reference that gives null.
struct Waiting {
    std::string url;
    Http::Completion done;
    Ref<Object> owner;
    bool owned = false;
};

// Main-thread state.
struct State {
    std::unique_ptr<Worker> worker;
    std::map<int, Waiting> waiting;
    int nextId = 1;
    bool hooked = false;
    bool noLibraryLogged = false;
    // Requests failed at once (no HTTP library), delivered like completions.
    std::deque<std::pair<int, HttpResponse>> failed;
};

State& S() {
    static State s;
    return s;
}

// An owner counts as gone as soon as it is being destroyed, before its reference turns null. A
// component is also gone when its game object is missing or being destroyed.
bool OwnerGone(const Waiting& w) {
    if (!w.owned) return false;
    const Object* o = w.owner.get();
    if (!o) return true;
    if (o->GetType().IsA(GameObject::StaticType())) return static_cast<const GameObject*>(o)->IsDestroying();
    if (o->GetType().IsA(Component::StaticType())) {
        const auto* c = static_cast<const Component*>(o);
        return c->IsDestroying() || !c->gameObject() || c->gameObject()->IsDestroying();
    }
    return false;
}

// Drops the requests whose owners are gone.
void DropOrphans() {
    State& s = S();
    for (auto it = s.waiting.begin(); it != s.waiting.end();) {
        if (!OwnerGone(it->second)) {
            ++it;
            continue;
        }
        if (s.worker) s.worker->Cancel(it->first);
        // erase returns the next entry, so the loop does not advance again.
        it = s.waiting.erase(it);
    }
}

// The hooks are added once per run, while the worker is made again after a Shutdown. Without the
// library no worker exists, and the error is logged only the first time.
void EnsureStarted() {
    State& s = S();
    if (!s.hooked) {
        s.hooked = true;
        World::Get().AddHook(FramePhase::AfterUpdate, [] { Http::DeliverCompleted(); });
        World::Get().AddResetListener([] { Http::Shutdown(); });
    }
    if (s.worker) return;
    std::string why;
    if (const CurlLibrary* lib = CurlLibrary::Get(&why)) {
        s.worker = std::make_unique<Worker>(*lib);
    } else if (!s.noLibraryLogged) {
        s.noLibraryLogged = true;
        Log::Error("HTTP is unavailable: " + why);
    }
}

} // namespace

// Compares names without regard to case and returns the first match, or an empty view. The view
// points into this response and is valid only as long as its headers are unchanged.
std::string_view HttpResponse::Header(std::string_view name) const {
    for (const auto& [n, v] : headers) {
        if (n.size() != name.size()) continue;
        bool same = std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
        if (same) return v;
    }
    return {};
}

int Http::Get(std::string url, Ref<Object> owner, Completion done, const HttpOptions& options) {
    EnsureStarted();
    State& s = S();
    int id = s.nextId++;
    // Read before owner is moved into the entry on the next line. The url is copied there because
    // the request or the failure still needs it.
    const bool owned = owner.alive();
    s.waiting.emplace(id, Waiting{url, std::move(done), std::move(owner), owned});
    if (s.worker) {
        s.worker->Start(Request{id, std::move(url), options});
    } else {
        std::string why;
        CurlLibrary::Get(&why);
        HttpResponse failed;
        failed.url = std::move(url);
        failed.error = "HTTP is unavailable: " + why;
        // The failure is queued instead of calling the completion here, so the caller has its id
        // before the completion runs.
        s.failed.emplace_back(id, std::move(failed));
    }
    return id;
}

void Http::Cancel(int id) {
    State& s = S();
    // Only an id still waiting reaches the worker, so cancelling twice or after delivery does
    // nothing.
    if (s.waiting.erase(id) && s.worker) s.worker->Cancel(id);
}

int Http::DeliverCompleted() {
    State& s = S();
    if (!s.worker && s.failed.empty()) return 0;
    DropOrphans();
    int ran = 0;
    // Taken out before any completion runs. A request that fails at once inside a completion goes
    // into the emptied queue and is delivered by the next call.
    std::deque<std::pair<int, HttpResponse>> done = std::exchange(s.failed, {});
    if (s.worker)
        for (auto& d : s.worker->TakeDone())
            done.push_back(std::move(d));
    for (auto& [id, response] : done) {
        auto it = s.waiting.find(id);
        if (it == s.waiting.end()) continue; // cancelled
        // Checked again for each response, since a completion earlier in this loop may have
        // destroyed the owner.
        if (OwnerGone(it->second)) {
            s.waiting.erase(it);
            continue;
        }
        // The completion is moved out and its entry erased before the call, so it may start or
        // cancel requests without disturbing an iterator still in use.
        Completion done = std::move(it->second.done);
        s.waiting.erase(it);
        ++ran;
        try {
            if (done) done(response);
        } catch (const std::exception& e) {
            Log::Error("HTTP completion for " + response.url + " failed: " + e.what());
        }
    }
    return ran;
}

// Counts requests whose completion has not run, including those that have finished but are not yet
// delivered.
int Http::Pending() {
    return static_cast<int>(S().waiting.size());
}

int Http::Arrived() {
    State& s = S();
    return (s.worker ? s.worker->DoneCount() : 0) + static_cast<int>(s.failed.size());
}

void Http::Shutdown() {
    State& s = S();
    // Destroying the worker joins its thread, so no transfer is left running. Waiting completions
    // are dropped without being called. nextId keeps counting, so an old id does not come to mean
    // a later request.
    s.worker.reset();
    s.waiting.clear();
    s.failed.clear();
}

} // namespace bd
