#include "road/Layer.h"

#include "engine/physics/PhysicsLayers.h"

namespace bd {

namespace {

// The engine layer index of each game layer; 0 stays "Default".
struct Definition {
    int index;
    std::string_view name;
};
constexpr Definition kDefinitions[] = {
    {8, Layer::kTrajectoryBalls}, {9, Layer::kIgnoreAll},      {10, Layer::kFlyBalls},
    {11, Layer::kThrowedBalls},   {12, Layer::kArkanoidBalls}, {13, Layer::kVirtualObstacles},
    {14, Layer::kCatcher},        {15, Layer::kRendetToFone},
};

// Which layers touch (contacts between solids, trigger reports when either is a trigger). Every pair
// not listed here is off for the game's layers:
//   Fly           - Trajectory balls  a fired ball hands over to the chain ball it touches; it also
//                                     passes reflectors and no-collision zones on that layer
//   Throwed balls - Catcher           catchers take thrown coins and bonus balls
//   Fly           - Default           scene volumes (kill triggers, field borders, ball colliders)
//   Throwed balls - Default           see fired balls
// and in particular: fired balls never touch each other, nor thrown balls or catchers (the launcher
// sits inside its own catcher); thrown balls fall through chains and each other; chain balls do not
// touch each other; Ignore All touches nothing; ArkanoidBall and VirtualObstacles exist for queries
// and touch nothing. Default keeps touching Default.
constexpr std::string_view kTouching[][2] = {
    {Layer::kFlyBalls, Layer::kTrajectoryBalls},
    {Layer::kThrowedBalls, Layer::kCatcher},
    {Layer::kFlyBalls, "Default"},
    {Layer::kThrowedBalls, "Default"},
};

} // namespace

void Layer::Register() {
    for (const Definition& d : kDefinitions)
        PhysicsLayers::Define(d.index, d.name);
    for (const Definition& d : kDefinitions) {
        int index = PhysicsLayers::NameToLayer(d.name);
        if (index < 0) continue;
        for (int other = 0; other < PhysicsLayers::kCount; ++other)
            PhysicsLayers::SetCollision(index, other, false);
    }
    for (const auto& pair : kTouching) {
        int a = PhysicsLayers::NameToLayer(pair[0]), b = PhysicsLayers::NameToLayer(pair[1]);
        if (a >= 0 && b >= 0) PhysicsLayers::SetCollision(a, b, true);
    }
}

Layer::Entry Layer::Lookup(std::string_view name) {
    int index = PhysicsLayers::NameToLayer(name);
    return {index, PhysicsLayers::MaskOf(index)};
}

const Layer::Table& Layer::Get() {
    static const Table table = [] {
        Register();
        Table t;
        t.trajectoryBalls = Lookup(kTrajectoryBalls);
        t.ignoreAll = Lookup(kIgnoreAll);
        t.flyBalls = Lookup(kFlyBalls);
        t.throwedBalls = Lookup(kThrowedBalls);
        t.arkanoidBalls = Lookup(kArkanoidBalls);
        t.virtualObstacles = Lookup(kVirtualObstacles);
        t.catcher = Lookup(kCatcher);
        t.rendetToFone = Lookup(kRendetToFone);
        return t;
    }();
    return table;
}

} // namespace bd
