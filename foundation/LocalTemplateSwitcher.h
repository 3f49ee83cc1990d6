#pragma once

#include "engine/core/Component.h"
#include "foundation/VideoModeSupport.h"

#include <string>

namespace bd {

// A scene object with its own per-mode variants: when created on a screen of another mode it is
// replaced by the variant of the current mode, where one exists and differs.
class LocalTemplateSwitcher final : public Component {
    BD_TYPE(LocalTemplateSwitcher, Component)

public:
    LocalTemplateSwitcher() = default;

    // The mode this object is made for.
    SCREEN_ASPECT_MODE curTemplateMode = SCREEN_ASPECT_MODE::HD_WIDE;
    // Templates of the variants; empty for none.
    std::string hdWide;
    std::string hdQuad;
    std::string mobileWide;
    std::string mobileQuad;

    void Awake() override { TrySwitch(); }
    // Replaces the object by the current mode's variant when it has to.
    void TrySwitch();
    // The variant template of `mode`; empty for none.
    const std::string& GetModeTemplate(SCREEN_ASPECT_MODE mode) const;
    // A new object from `templateName` in this one's place; this one goes.
    void DoSwitch(const std::string& templateName);

private:
    // Set while a variant is created, so that its own switcher stays put.
    static inline int switching_ = 0;
};

} // namespace bd
