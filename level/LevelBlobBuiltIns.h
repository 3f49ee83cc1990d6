#pragma once

#include <vector>

namespace bd {

// The level blobs packed into the game at build time from the sources assets/levels/Level{N}.xml.
// Defined by the source that the build generates for the `builtin_levels` library
// (tools/lbpack/BuiltInLevels.cmake); link that library to call these.
class LevelBlobBuiltIns final {
public:
    LevelBlobBuiltIns() = delete;

    // Registers every packed blob as the byte resource "BuildInLB/Level{N}" and answers how many.
    // Call at start-up, and again after Resources::ClearCaches. Main thread.
    static int Register();
    // The packed level numbers, ascending.
    static std::vector<int> Numbers();
};

} // namespace bd
