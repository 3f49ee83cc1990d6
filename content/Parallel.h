#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace bd {

// Calls fn(i) once for every i in [0, n), spread over the calling thread and a few workers. The calls
// must not share state; the first exception thrown is passed on once every call has ended.
template <class Fn> void ForEachInParallel(size_t n, Fn&& fn) {
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        for (size_t i = next++; i < n; i = next++) {
            try {
                fn(i);
            } catch (...) {
                std::lock_guard<std::mutex> lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t workers = std::min<size_t>({cores, 4, n}) - (n > 0 ? 1 : 0);
    std::vector<std::thread> threads;
    threads.reserve(workers);
    for (size_t t = 0; t < workers; ++t)
        threads.emplace_back(work);
    work();
    for (auto& t : threads)
        t.join();
#if defined(__GLIBC__)
    // The workers' scratch memory goes back to the system rather than waiting in their heaps.
    if (workers > 0) malloc_trim(0);
#endif
    if (failure) std::rethrow_exception(failure);
}

} // namespace bd
