#pragma once

#include <filesystem>
#include <string>

namespace bd {

// The game as the headless executable runs it, for the benchmarks: a fresh data folder (a temporary
// folder named after `name`), settings in memory, recorded sound, no quit pending and the built-in
// level blobs registered. All of it goes again at the end.
class BenchGame final {
public:
    explicit BenchGame(const std::string& name);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

private:
    std::filesystem::path path_;
    std::string oldRoot_;
};

} // namespace bd
