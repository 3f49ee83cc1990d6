#pragma once

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

#include <string>

namespace bd {

// A prize's fly-up: its icon and count rising from where it was placed and fading out over lifeTime
// seconds of real time, after which it destroys itself.
class PrizeFlyUp final : public Component {
    BD_TYPE(PrizeFlyUp, Component)

public:
    TexturePtr icon;
    std::string text;
    float lifeTime = 1.5f;
    // Screen pixels risen over its life, and the icon's size.
    float rise = 120;
    float iconSize = 64;

protected:
    void Update() override;
    void OnGUI() override;

private:
    float time_ = 0;
};

} // namespace bd
