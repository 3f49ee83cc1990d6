#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>

namespace bd {

class AvatarIcon;
class SkeletonAnimation;
class Sprite;
struct SpriteFrame;

// Draws a duel character from body-part sprites posed after its skeleton's current animation ("ouch",
// "attack", "win", "lose", "idle1"); the last pose of "win" and "lose" is held. The look follows the
// side's portrait on the duel panel.
class CharacterPuppet final : public Component {
    BD_TYPE(CharacterPuppet, Component)

public:
    CharacterPuppet() = default;

    enum Part { Shadow, ArmBack, Body, Head, ArmFront, kParts };

    void Start() override;
    void LateUpdate() override;

    // Shows the body of that portrait frame id.
    void SetLook(const std::string& frameId);
    const std::string& look() const { return look_; }

    // The side whose portrait it follows.
    bool player = true;
    Ref<SkeletonAnimation> skeleton;
    std::array<Ref<Sprite>, kParts> parts;
    // Pivots: the hip carries the body, head and arms; the arms turn at the shoulders.
    Ref<GameObject> hip;
    Ref<GameObject> armBack;
    Ref<GameObject> armFront;
    Ref<GameObject> head;

private:
    void FollowPortrait();
    void Pose();

    std::string look_;
    // +1 faces right, -1 left.
    float dir_ = 1;
    Ref<AvatarIcon> portrait_;
    // The portrait's frame last followed.
    const SpriteFrame* portraitFrame_ = nullptr;
};

} // namespace bd
