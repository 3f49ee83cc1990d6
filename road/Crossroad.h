#pragma once

namespace bd {

class Node;
class Train;

// A node that several roads pass through, held by at most one train at a time.
class Crossroad final {
public:
    explicit Crossroad(Node& crossNode) : node(&crossNode) {}
    Crossroad(const Crossroad&) = delete;
    Crossroad& operator=(const Crossroad&) = delete;

    // `train` takes the crossroad; throws when another train holds it.
    void OnBusy(Train* train);
    // Releases the crossroad when `train` holds it.
    void FreeBy(const Train* train);
    bool IsBusy() const { return train_on != nullptr; }
    void Clear() { train_on = nullptr; }
    Train* train() const { return train_on; }
    // Debug layer: a marker above the node, green when free, red with lines to the holder's ends.
    void DrawGizmos() const;

    Node* node;
    Train* train_on = nullptr;
};

} // namespace bd
