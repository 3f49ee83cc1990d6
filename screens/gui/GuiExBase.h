#pragma once

#include <memory>

namespace bd {

// Root of the widget records a window or panel draws in its own drawing pass, at an offset (usually
// its own position), so each widget's rectangle is relative to its owner.
class GuiExBase {
public:
    virtual ~GuiExBase() = default;

    virtual void Draw(float offsetX, float offsetY) = 0;
    virtual std::unique_ptr<GuiExBase> Clone() const = 0;
    void Draw() { Draw(0, 0); }
};

} // namespace bd
