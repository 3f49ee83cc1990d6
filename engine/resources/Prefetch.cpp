#include "engine/resources/Prefetch.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace bd {

struct Prefetch::Maker {
    Prepare prepare;
    // The work running or done on a worker thread; with `keep` false it answers nothing.
    std::future<Finish> job;
    bool keep = true;
    // Run (or running) for one of its paths: the others find nothing left to do.
    bool done = false;
};

namespace {

// The makers whose work was started ahead of need and not yet taken by a load.
std::vector<Prefetch::MakerPtr>& Started() {
    static std::vector<Prefetch::MakerPtr> started;
    return started;
}

std::atomic<int> g_unprefetched{0};
thread_local bool g_fillingOnly = false;
Prefetch::Pace g_pace;

// The work of a maker as a worker does it.
Prefetch::Finish Work(const Prefetch::Prepare& prepare, bool keep) {
    const bool saved = g_fillingOnly;
    g_fillingOnly = !keep;
    struct Restore {
        bool saved;
        ~Restore() { g_fillingOnly = saved; }
    } restore{saved};
    Prefetch::Finish finish = prepare();
    return keep ? finish : Prefetch::Finish{};
}

void Run(Prefetch::Maker& maker) {
    if (maker.done) return;
    maker.done = true;
    Prefetch::Prepare prepare = std::move(maker.prepare);
    maker.prepare = nullptr;
    Prefetch::Finish finish;
    if (maker.job.valid()) {
        auto& started = Started();
        started.erase(std::remove_if(started.begin(), started.end(),
                                     [&maker](const Prefetch::MakerPtr& m) { return m.get() == &maker; }),
                      started.end());
        try {
            finish = maker.job.get();
        } catch (...) {
            // Work only meant to fill the made-art cache is done again below.
            if (maker.keep) throw;
        }
    } else {
        ++g_unprefetched;
    }
    if (!finish && prepare) finish = prepare();
    if (finish) finish();
}

} // namespace

Prefetch::MakerPtr Prefetch::Make(Prepare prepare) {
    auto maker = std::make_shared<Maker>();
    maker->prepare = std::move(prepare);
    return maker;
}

Resources::Maker Prefetch::LoadMaker(const MakerPtr& maker) {
    return Resources::MakeMaker([maker] { Run(*maker); });
}

bool Prefetch::Start(const MakerPtr& maker, bool keep) {
    if (!maker || maker->done || !maker->prepare || maker->job.valid()) return false;
    maker->keep = keep;
    if (g_pace.atOnce) {
        std::promise<Finish> done;
        try {
            done.set_value(Work(maker->prepare, keep));
        } catch (...) {
            done.set_exception(std::current_exception());
        }
        maker->job = done.get_future();
    } else {
        maker->job = std::async(std::launch::async, [prepare = maker->prepare, keep, delay = g_pace.delay] {
            std::this_thread::sleep_for(delay);
            return Work(prepare, keep);
        });
    }
    Started().push_back(maker);
    return true;
}

void Prefetch::WaitAll() {
    for (const MakerPtr& maker : Started())
        if (maker->job.valid()) maker->job.wait();
}

bool Prefetch::FillingOnly() {
    return g_fillingOnly;
}

int Prefetch::UnprefetchedLoads() {
    return g_unprefetched;
}

void Prefetch::SetPace(Pace pace) {
    g_pace = pace;
}

} // namespace bd
