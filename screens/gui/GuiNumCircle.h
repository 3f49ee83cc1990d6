#pragma once

#include "engine/core/Math.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"

#include <memory>
#include <optional>

namespace bd {

// The look of a number badge: a circle picture and the number's label.
class GuiNumCircle final {
public:
    GuiIcon circle;
    GuiExLabel number;
    // The count shown; 0 hides the badge.
    int curNum = 0;
};

// One badge of a map button, drawn by its owner: a copy of the shared look with its own count. A
// negative count shows "!".
class GuiNumCircleInstance final {
public:
    // Takes its copy of circleAsset; the number is centred on the circle.
    void Init();
    void Set(int v);
    bool isEnabled() const { return instance && instance->curNum != 0; }
    // The circle and its number at pos + (x, y); nothing while the count is 0.
    void Draw(float x, float y);

    Vec2 pos{};
    std::shared_ptr<const GuiNumCircle> circleAsset;
    std::optional<GuiNumCircle> instance;
};

} // namespace bd
