/*
 * Each object takes the next id and a control block that Refs share, marked dead on destruction.
 */
#include "engine/core/Object.h"

namespace bd {

static uint64_t g_nextInstanceId = 1;

Object::Object() : control_(std::make_shared<ObjectControl>()), id_(g_nextInstanceId++) {
    control_->object = this;
}

Object::~Object() {
    MarkDead();
}

void Object::MarkDead() {
    control_->alive = false;
    control_->object = nullptr;
}

} // namespace bd
