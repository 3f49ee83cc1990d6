#pragma once

#include "engine/input/InputEvent.h"

#include <vector>

namespace bd {

// Where input events come from: SDL's event queue or a recording fed by tests.
class InputBackend {
public:
    virtual ~InputBackend() = default;
    virtual const char* name() const = 0;
    // Appends the events that arrived since the last call.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
    // Starts or stops the delivery of typed text (Text events); backends that always deliver it ignore this.
    virtual void SetTextInput(bool /*on*/) {}
};

} // namespace bd
