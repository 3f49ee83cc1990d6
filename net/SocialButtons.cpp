/*
 * Start subscribes to whichever buttons are set, and OnDestroy drops those subscriptions.
 */
#include "net/SocialButtons.h"

#include "screens/gui/SpriteButton.h"

namespace bd {

void SocialButtons::Start() {
    if (SpriteButton* b = fbButton.get()) fb_ = b->OnPress.Add([this](SpriteButton* s) { OnFBPress(s); });
    if (SpriteButton* b = twitterButton.get())
        twitter_ = b->OnPress.Add([this](SpriteButton* s) { OnTwitterPress(s); });
    if (SpriteButton* b = vkButton.get()) vk_ = b->OnPress.Add([this](SpriteButton* s) { OnVKPress(s); });
}

// The handlers hold a bare this, so the subscriptions are emptied before the component is gone.
void SocialButtons::OnDestroy() {
    fb_ = EventSubscription();
    twitter_ = EventSubscription();
    vk_ = EventSubscription();
}

} // namespace bd
