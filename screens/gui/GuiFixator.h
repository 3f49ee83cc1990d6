#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>

namespace bd {

class GUISkin;

// A GUI skin and matrix fixed when the object is made, set again by whoever draws under it.
class GuiFixator final : public Component {
    BD_TYPE(GuiFixator, Component)

public:
    // Takes the game skin and the present GUI matrix.
    void Awake() override;
    void CalculateMatrix();
    // Sets the GUI skin and matrix to the fixed ones.
    void Apply() const;

    std::shared_ptr<GUISkin> skin;
    Mat4 matrix = Mat4::Identity();
};

// The fixator of a component's object, if it has one.
struct GuiFixatorLink {
    // Takes the GuiFixator of thisMB's object.
    void Init(const Component* thisMB);
    // The fixator's skin and matrix; without one the game skin and the present AspectKeeper matrix.
    void Apply() const;

    Ref<GuiFixator> fixator;
};

} // namespace bd
