#pragma once

#include "road/TrainDriver.h"

#include <string>

namespace bd {

// The centred driver: holds one chain around the road's centre marker, closing its gaps from
// the rear.
class TrainDriverKeepCenter final : public TrainDriver {
public:
    explicit TrainDriverKeepCenter(Train& driven) : TrainDriver(driven) {}

    void Drive(float dt) override;
    // While the chain's middle is more than a ball radius behind the centre.
    bool IsBusy() const override;
    // How far the chain's rear end lies behind, and its front end beyond, a chain centred on
    // the marker.
    void GetTailDeltas(float& rear, float& front) const;
    std::string ToString() const override { return "KEEP_CENTER"; }

private:
    // The road's centre minus the chain's middle.
    float CenterDelta() const;
};

} // namespace bd
