#pragma once

#include "engine/core/Component.h"
#include "road/RoadGraph.h"

namespace bd {

// The road graph of a level scene: built from the road pieces (`SplinePath`) under its object.
class Graph final : public Component, public RoadGraph {
    BD_TYPE(Graph, Component)

public:
    Graph() = default;

protected:
    // The road pieces on the graph's object and its active descendants.
    std::vector<RoadPiece*> CollectPieces() override;
};

} // namespace bd
