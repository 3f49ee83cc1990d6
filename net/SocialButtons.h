#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/LogicEvent.h"

namespace bd {

class SpriteButton;

// Three sprite buttons for sharing on Facebook, Twitter and VK. It listens to their presses; with no
// social library present the presses have no effect.
class SocialButtons final : public Component {
    BD_TYPE(SocialButtons, Component)

public:
    Ref<SpriteButton> fbButton;
    Ref<SpriteButton> twitterButton;
    Ref<SpriteButton> vkButton;

    void OnFBPress(SpriteButton* /*button*/) {}
    void OnTwitterPress(SpriteButton* /*button*/) {}
    void OnVKPress(SpriteButton* /*button*/) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    EventSubscription fb_, twitter_, vk_;
};

} // namespace bd
