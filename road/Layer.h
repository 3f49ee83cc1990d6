#pragma once

#include <cstdint>
#include <string_view>

namespace bd {

// The game's physics layers: for each layer name the engine's layer index and its one-bit mask
// 1 << (index & 31). Built once, on first use, which also names the layers in the engine and sets
// which of them touch (see Layer.cpp). A name missing from the engine gives -1 and the mask 1 << 31.
class Layer final {
public:
    static constexpr std::string_view kTrajectoryBalls = "Trajectory balls";
    static constexpr std::string_view kIgnoreAll = "Ignore All";
    static constexpr std::string_view kFlyBalls = "Fly";
    static constexpr std::string_view kThrowedBalls = "Throwed balls";
    static constexpr std::string_view kArkanoidBalls = "ArkanoidBall";
    static constexpr std::string_view kVirtualObstacles = "VirtualObstacles";
    static constexpr std::string_view kCatcher = "Catcher";
    // Backdrop pieces drawn into the background cache (road meshes, scenery under a ground); it
    // touches nothing.
    static constexpr std::string_view kRendetToFone = "RendetToFone";

    // Chain balls; ball reflectors and no-collision zones; casts and overlaps looking for chain balls.
    static int INDEX_TRAJECTORY_BALLS() { return Get().trajectoryBalls.index; }
    static uint32_t MASK_TRAJECTORY_BALLS() { return Get().trajectoryBalls.mask; }
    // Balls in the pool or held (NOT_INIT, IDLE).
    static int INDEX_IGNORE_ALL() { return Get().ignoreAll.index; }
    static uint32_t MASK_IGNORE_ALL() { return Get().ignoreAll.mask; }
    // Fired balls (FLY, SAMOLET_FIRED).
    static int INDEX_FLY_BALLS() { return Get().flyBalls.index; }
    static uint32_t MASK_FLY_BALLS() { return Get().flyBalls.mask; }
    // Balls thrown under gravity (THROWED).
    static int INDEX_THROWED_BALLS() { return Get().throwedBalls.index; }
    static uint32_t MASK_THROWED_BALLS() { return Get().throwedBalls.mask; }
    // The ball chooser's hit test.
    static int INDEX_ARKANOID_BALLS() { return Get().arkanoidBalls.index; }
    static uint32_t MASK_ARKANOID_BALLS() { return Get().arkanoidBalls.mask; }
    // The sliding launcher's line-of-sight test and the aim pointer.
    static int INDEX_VIRTUALOBSTACLES() { return Get().virtualObstacles.index; }
    static uint32_t MASK_OBSTACLES() { return Get().virtualObstacles.mask; }
    // Catcher objects.
    static int INDEX_CATCHER() { return Get().catcher.index; }
    static uint32_t MASK_CATCHER() { return Get().catcher.mask; }

    // Backdrop pieces the background cache draws.
    static int INDEX_RENDER_TO_FONE() { return Get().rendetToFone.index; }
    static uint32_t MASK_RENDER_TO_FONE() { return Get().rendetToFone.mask; }

    // Names the game's layers in the engine and sets the collision table; done by the first use.
    static void Register();

private:
    struct Entry {
        int index = -1;
        uint32_t mask = 1u << 31;
    };
    struct Table {
        Entry trajectoryBalls, ignoreAll, flyBalls, throwedBalls, arkanoidBalls, virtualObstacles, catcher,
            rendetToFone;
    };
    static const Table& Get();
    static Entry Lookup(std::string_view name);
};

} // namespace bd
