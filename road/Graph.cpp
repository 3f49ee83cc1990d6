/*
 * Gathers the SplinePath pieces that the road graph is built from, leaving out those already being
 * destroyed.
 */
#include "road/Graph.h"

#include "engine/core/GameObject.h"
#include "road/SplinePath.h"

namespace bd {

std::vector<RoadPiece*> Graph::CollectPieces() {
    std::vector<RoadPiece*> out;
    for (SplinePath* piece : gameObject()->GetComponentsInChildren<SplinePath>(false))
        if (!piece->IsDestroying()) out.push_back(piece);
    return out;
}

} // namespace bd
