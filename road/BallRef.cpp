/*
 * Judges a handle by life_id, which BallsPool::ActivateBall raises at each hand-out.
 */
#include "road/BallRef.h"

#include "road/Ball.h"

namespace bd {

BallRef::BallRef(Ball* ball) : ref_(ball), life_(ball ? ball->life_id : 0) {}

Ball* BallRef::get() const {
    Ball* b = ref_.get();
    return b && b->IsLive() && b->life_id == life_ ? b : nullptr;
}

} // namespace bd
