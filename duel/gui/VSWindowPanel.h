#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class AvatarIcon;
class GameObject;
class SpriteText;

// A side's plate of a versus window placed in scenes: its step counter, portrait and five progress
// rows. Nothing reads it.
class VSWindowPanel final : public Component {
    BD_TYPE(VSWindowPanel, Component)

public:
    VSWindowPanel() = default;

    Ref<SpriteText> stepCounter;
    Ref<AvatarIcon> avatar;
    Ref<GameObject> life;
    Ref<GameObject> shield;
    Ref<GameObject> attack;
    Ref<GameObject> powerup;
    Ref<GameObject> reflect;
};

} // namespace bd
