#pragma once

#include "engine/core/Component.h"

namespace bd {

// The picture of a colour ball. The ball rolls its mesh about the mesh's up axis; a flat picture
// would thin out under that turn, so the turn is taken back each frame and shown as the ball
// art's rolling frames instead.
class BallVisual final : public Component {
    BD_TYPE(BallVisual, Component)

public:
    // The ball colour, 0 to 13.
    int type = 0;

    void LateUpdate() override;

    // The rolling frame shown (0 to 15).
    int phase() const;

private:
    // Turn rolled so far, in half turns (one cycle of the art's frames).
    float halfTurns_ = 0;
    // The frame last set and what it shows, so an unchanged frame is not looked up again.
    int shownType_ = -1, shownPhase_ = -1, shownFrame_ = -1;
    const void* shownAtlas_ = nullptr;
};

} // namespace bd
