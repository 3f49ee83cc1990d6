#pragma once

#include "engine/core/Ref.h"
#include "road/Ball.h"

#include <cstdint>

namespace bd {

// A ball held across frames. A pooled ball is parked rather than destroyed, so a plain Ref to it
// stays alive; this handle also ends when the ball goes back to the pool or is handed out again
// as another ball.
class BallRef final {
public:
    BallRef() = default;
    BallRef(Ball* ball) : ref_(ball), life_(ball ? ball->life_id : 0) {}

    // The ball, or null when it is gone, parked or reused.
    Ball* get() const {
        Ball* b = ref_.get();
        return b && b->IsLive() && b->life_id == life_ ? b : nullptr;
    }
    Ball* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const BallRef& o) const { return get() == o.get(); }
    bool operator==(const Ball* o) const { return get() == o; }
    void reset() { *this = BallRef(); }

private:
    Ref<Ball> ref_;
    uint32_t life_ = 0;
};

} // namespace bd
