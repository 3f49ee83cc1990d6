#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "level/StarsDB.h"

#include <array>
#include <optional>
#include <vector>

namespace bd {

class Sprite;
class SpriteText;

// The in-level bar of steps used and stars still to earn: three fill segments (one star 0..1, two
// stars 1..2, three stars 2..3) that empty as the player's steps pass the level's three-, two- and
// one-star step counts, the lit and grey stars, both thresholds, a marker at the fill's top and the
// turn number. The classic level writes curSteps; the bar redraws in the frame after a change.
class StarsProgress final : public Component {
    BD_TYPE(StarsProgress, Component)

public:
    // Takes the current level's stars entry; hides the bar when there is none.
    void Init();
    // The same with a given entry (none hides the bar).
    void Init(const StarsDB::LevelStars* stars);
    // curSteps = steps; drawn in the next frame.
    void UpdateProgress(int steps) { curSteps = steps; }
    // Turns off the bar's pictures but its frame ("ProgressBack", "ProgressFront"), then the bar.
    void DisableProgress();
    // Takes the lit star `index` out of the bar, leaving its grey star in its place; the caller owns
    // the answered sprite (none when the slot is already empty).
    Sprite* ExtractStar(int index);
    // 1 up to `top` + 1 steps, falling to 0 at `bottom` + 1; a segment of no length answers 1 up to
    // `bottom` and 0 after it.
    static float CalcK1(int cur, int top, int bottom);

    // The progress for curSteps (0..3).
    float GetK3Progress() const;
    float k3Progress() const { return curK4Progress; }
    // Stores v and shows it on the segments and the marker.
    void set_k3Progress(float v);
    // Stars, turn number and its colours, then the fills (at once with disableTween, else tweened).
    void UpdateProgress();
    void EnableStar(int index, bool flag);
    void UpdateTurnNumberColors();
    void UpdateFill(int index, float k1);
    void UpdateMarkerPos(int fillIndex);

    void Update() override;

    // --- Set in the scene
    std::array<Ref<Sprite>, 3> fills;
    std::array<Ref<Sprite>, 3> stars;
    std::array<Ref<Sprite>, 3> grayStars;
    Ref<SpriteText> stepsTo3Stars;
    Ref<SpriteText> stepsTo2Stars;
    Ref<Sprite> marker;
    Ref<SpriteText> currentTurnNumber;
    // Pairs of top and bottom colours: 0 and 1 for the two-star zone, 2 and 3 for the one-star zone.
    std::vector<Color> turnNumberColors;
    // The lowest fill of the one-star segment while the level runs.
    float stars3EndK1 = 0.5f;
    // Progress units per second of the progress tween.
    float changeProgressSpeed = 1;
    Ease changeProgressEasy = Ease::InExpo;

    // --- Run time
    // Set by the win window: the stars are no longer switched and the fills follow curSteps at once.
    bool disableTween = false;
    // Steps used.
    int curSteps = 1;
    std::optional<StarsDB::LevelStars> levelStars;
    // The value last drawn.
    int oldSteps = 0;
    // One-shot nudges of curSteps.
    bool plusOne = false;
    bool minusOne = false;
    int initCounter = 2;
    float curK4Progress = 0;
};

} // namespace bd
