#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "level/LogicEvent.h"
#include "profile/shop/GUISkidaIcon.h"
#include "screens/gui/GuiExLabel.h"

#include <string>

namespace bd {

class GameObject;
class Sprite;
class SpriteButton;
class SpriteText;

// The resurrection offer of the duel, made from "Gui_DieHeart" over the player's portrait: a beating
// heart with the gold price and the discount badge, and a bar that shrinks in real time. A tap on the
// heart (or its button, or the pad's "Restore") asks for the gold and resurrects; when the time is up
// the offer ends without. Its video path stays hidden.
class Gui_DieHeart final : public Component {
    BD_TYPE(Gui_DieHeart, Component)

public:
    Gui_DieHeart() = default;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    // Puts the heart at the player's portrait, above it or below it by the portrait's side of 0.
    void SetToAvatarPosition();
    // Hidden and silent while disabled (the state is paused).
    void SetDisabled(bool flag);
    // The countdown starts again.
    void Reset();
    void OnPressButton(SpriteButton* pressed);
    void OnPressVideoButton(SpriteButton* pressed);
    void VideoFinished(const std::string& bannerType);
    void VideoSkip();
    // The repeating heartbeat; started only when none plays.
    void PlayHeartSound();
    void StopHeartSound();
    // True when a world point lies on the heart (left and bottom edges in, right and top out).
    bool IsOnHeart(Vec3 world) const;

    // --- Editor-set -----------------------------------------------------------------------------
    // From the portrait's centre; y is turned down below a portrait under 0.
    Vec2 topLeftOffset{0, 0};
    Ref<Sprite> heartSprite;
    Ref<SpriteButton> button;
    Ref<SpriteButton> videoButton;
    GuiExLabel videoText;
    Ref<SpriteText> price;
    // Its horizontal scale shows the share of time left.
    Ref<Sprite> progress;
    GUISkidaIcon skidka;
    float heartMaxScale = 2;
    float heartScalePeriod = 1;
    Ease heartBeatEasyType = Ease::Linear;
    Ref<GameObject> root;
    // Gamepad control that taps the heart.
    std::string joyRestoreControl = "Restore";

    // --- Run time -------------------------------------------------------------------------------
    // Real seconds shown so far, and how long the offer lasts.
    float curTimer = 0;
    float time = 5;
    RoutineHandle soundHandle;
    int priceValue = 0;
    int dropProc = -1;
    bool videoButtonExist = false;
    bool showVideo = false;
    bool disableSound = false;

private:
    Routine DoBuy();
    Routine ShowVideo();
    void DrawBadge(Vec2 at);

    RoutineHandle buying_;
    TweenPtr beat_;
    EventSubscription pressSub_;
};

} // namespace bd
