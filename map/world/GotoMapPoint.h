#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/LogicEvent.h"

#include <cstdint>
#include <string>

namespace bd {

class LevelPoint;
class Sprite;
class SpriteScaleFX;

// A point of the world map that leads to another map. On a map after the first it hangs on no
// point; on the first it hangs on the last level's point and shows once that level is completed.
class GotoMapPoint final : public Component {
    BD_TYPE(GotoMapPoint, Component)

public:
    // The map scene it opens: mapName, or "SelectLevel" when that is empty.
    std::string GetLevelMap() const;
    // Shows the enabled or the disabled look (the target map has no levels).
    void SetEnabled(bool enabled);
    // Pressed while the select-level state is current: opens the target map, or the not-exist window
    // when the disabled look shows.
    void OnMouseDown() override;

    std::string mapName;
    Ref<LevelPoint> parentPoint;
    Ref<Sprite> enabledSprite;
    Ref<Sprite> disabledSprite;
    Ref<SpriteScaleFX> enabledFX;
    Ref<SpriteScaleFX> disabledFX;
    // Points a gamepad move leads to: 0 none, negative a map point.
    int32_t leftJumpLevelNum = 0;
    int32_t rightJumpLevelNum = 0;
    int32_t upJumpLevelNum = 0;
    int32_t downJumpLevelNum = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnParentState();
    EventSubscription subscription_;
};

} // namespace bd
