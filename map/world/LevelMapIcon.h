#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bd {

class Sprite;

// A picture over a level point (a special level's kind, say): its icon, backdrop and ring.
class LevelMapIcon : public Component {
    BD_TYPE(LevelMapIcon, Component)

public:
    // Shows or hides the icon's object; on showing, its pictures snap to pixel-perfect size.
    void SetVisible(bool visible);

    Ref<Sprite> icon;
    Ref<Sprite> fone;
    Ref<Sprite> ring;

protected:
    // Hidden when its parent object is not a level point.
    void Start() override;
};

} // namespace bd
