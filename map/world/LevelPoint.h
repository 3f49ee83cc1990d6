#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "level/LEVEL_TYPE.h"
#include "level/LogicEvent.h"

#include <cstdint>
#include <string>

namespace bd {

class GameObject;
class LevelBlockIcon;
class LevelMapIcon;
class LevelPointOverFx;
class Sprite;
class SpriteText;

// A level's point on the world map: its sprite shows the level's state, a badge its stars, a label
// its number on the map. Pointer events on its collider go to the map screen.
class LevelPoint final : public Component {
    BD_TYPE(LevelPoint, Component)

public:
    enum class State : int32_t { DISABLED = 0, COMPLEETED = 1, CURRENT = 2 };
    static const char* StateName(State s);

    // Sets the point up from the current profile; nothing without a profile.
    void InitStateFromLevelNum();
    void SetState(State s);
    // 0 hides the badge, 1 to 3 show it; other counts are logged and change nothing.
    void SetStars(int stars);
    void SetNotLoaded();
    // Marks the point not loaded when its level cannot be played on this map.
    void UpdateNotLoadStatus();
    void CheckAndUpdateBlockIcon();
    void ShowIcon(bool checkLastPlayed);
    void HideIcon(bool hideBlock);
    // Finds the icons below the point; once, when the point is made.
    void InitIcons();
    void InitAdditionalState();
    int GetFrameIndex(State s) const;

    bool IsCompleeted() const { return state == State::COMPLEETED; }
    bool IsNotDisabled() const { return state != State::DISABLED; }
    bool IsAdditionalLevel() const;
    bool IsSpecialLevel() const;
    void EnableOver(bool on);
    // The gamepad's focus enlarges and restores the point, as the pointer does.
    void ZoomButFromJoy();
    void unZoomButFromJoy();

    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    int32_t levelNumber = 0;
    LEVEL_TYPE levelType = LEVEL_TYPE::DUEL;
    Ref<LevelPoint> additionalParent;
    LogicEvent<void(State)> OnChangeState;
    State state = State::DISABLED;
    std::string completedFrame, currentFrame, nextFrame;
    int indexCompleted = 0, indexCurrent = 0, indexDisabled = 0;
    Ref<Sprite> starSprite;
    std::string oneStarFrame, twoStarFrame, threeStarFrame;
    Ref<SpriteText> numberSprite;
    Ref<GameObject> avatar;
    int countAvatars = 0;
    Color notExistLevelColor{0, 0, 0, 1};
    Ref<Sprite> sprite;
    Ref<LevelMapIcon> icon;
    Ref<LevelBlockIcon> blockIcon;
    Ref<LevelPointOverFx> fx;
    // Points a gamepad move leads to: 0 none, negative a map point.
    int32_t leftJumpLevelNum = 0;
    int32_t rightJumpLevelNum = 0;
    int32_t upJumpLevelNum = 0;
    int32_t downJumpLevelNum = 0;
    bool notLoaded = false;

protected:
    void Start() override;

private:
    // The look-ups made once when the point is made (after its fields are set).
    void Prepare();
    // The map's last played level for this point's number.
    int LastPlayedLevel() const;
    bool prepared_ = false;
};

} // namespace bd
