#pragma once

#include "engine/resources/Resources.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace bd {

// Resource makers in two parts, whose heavy part can run on a worker thread ahead of need. `Prepare`
// does the work and touches no main-thread state (Resources included); it answers the part that
// registers the items, run on the main thread when the first of the maker's paths is loaded. A load
// of a prefetched maker waits for its work, then registers; one never prefetched prepares itself.
class Prefetch final {
public:
    Prefetch() = delete;

    using Finish = std::function<void()>;
    using Prepare = std::function<Finish()>;
    struct Maker;
    using MakerPtr = std::shared_ptr<Maker>;

    static MakerPtr Make(Prepare prepare);
    // `path` of that kind comes from `maker` (as Resources::RegisterMaker; one maker may stand for
    // several paths and runs once), and may be prefetched by that path.
    template <class T> static void Register(const std::string& path, const MakerPtr& maker) {
        Resources::RegisterMaker<T>(path, LoadMaker(maker));
        Table<T>()[path] = maker;
    }
    // `path` made by `make` alone; nothing when `path` is registered or has a maker already.
    template <class T>
    static void RegisterItem(const std::string& path, std::function<std::shared_ptr<T>()> make) {
        if (Resources::Has<T>(path)) return;
        Register<T>(path, Make([path, make = std::move(make)]() -> Finish {
                        std::shared_ptr<T> item = make();
                        return [path, item] { Resources::Register<T>(path, item); };
                    }));
    }

    // Starts the work of the maker registered for `path` on a worker thread, unless it has run or is
    // running. With `keep` false the work's result is dropped once made (the made-art cache is filled,
    // nothing stays in memory) and a load prepares again. False when there was nothing to start.
    template <class T> static bool Start(std::string_view path, bool keep = true) {
        auto it = Table<T>().find(std::string(path));
        return it != Table<T>().end() && Start(it->second, keep);
    }
    // The work running on this thread was started with `keep` false: its result is dropped.
    static bool FillingOnly();
    // Waits until no work runs; what it made stays for the loads.
    static void WaitAll();
    // Loads of two-part makers that no prefetch was asked for, since the start.
    static int UnprefetchedLoads();

    // How work started ahead runs, for tests that play the game with slow or quick workers: each
    // worker waits `delay` before its work, or with `atOnce` Start does the work itself.
    struct Pace {
        std::chrono::milliseconds delay{0};
        bool atOnce = false;
    };
    static void SetPace(Pace pace);

private:
    template <class T> static std::map<std::string, MakerPtr>& Table() {
        static std::map<std::string, MakerPtr> table;
        return table;
    }
    static Resources::Maker LoadMaker(const MakerPtr& maker);
    static bool Start(const MakerPtr& maker, bool keep);
};

} // namespace bd
