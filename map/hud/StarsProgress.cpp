/*
 * Turns the number of steps used into one progress value and shows it on the fill segments, the
 * marker, the stars and the turn number. Init takes the thresholds and draws step 1; after that
 * Update compares curSteps with oldSteps and calls UpdateProgress on a change. The value then
 * glides to its target in a tween whose setter, set_k3Progress, does the drawing, or is set at
 * once with disableTween. The tween is tagged with this component, and by that tag it is killed or
 * completed.
 */
#include "map/hud/StarsProgress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/tween/Tweens.h"
#include "level/BaseLevel.h"

#include <algorithm>
#include <string>

namespace bd {

void StarsProgress::Init() {
    Init(BaseLevel::GetCurLevelStarsInfo());
}

void StarsProgress::Init(const StarsDB::LevelStars* entry) {
    if (!entry) {
        levelStars.reset();
        gameObject()->SetActive(false);
        return;
    }
    levelStars = *entry;
    // The level is loaded some frames after the scene was built: the forced redraw counts from here.
    initCounter = 2;
    if (SpriteText* t = stepsTo3Stars.get()) t->text = std::to_string(entry->stepsTo3Stars);
    if (SpriteText* t = stepsTo2Stars.get()) t->text = std::to_string(entry->stepsTo2Stars);
    // Equal values keep Update from drawing step 1 again before the forced redraw.
    curSteps = oldSteps = 1;
    UpdateProgress();
    if (entry->stepsTo3Stars <= 0) Log::Error("Steps to stars not set!", this);
}

void StarsProgress::DisableProgress() {
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) {
        const std::string& name = r->gameObject()->name;
        if (name != "ProgressBack" && name != "ProgressFront") r->SetEnabled(false);
    }
    SetEnabled(false);
}

Sprite* StarsProgress::ExtractStar(int index) {
    if (index < 0 || index > 2) return nullptr;
    Sprite* lit = stars[index].get();
    if (!lit) return nullptr;
    if (Sprite* gray = grayStars[index].get()) {
        gray->SetEnabled(true);
        gray->transform().SetParent(lit->transform().parent());
    }
    // With the slot empty, EnableStar leaves both this star and its grey one alone, and a second
    // call answers null.
    stars[index].reset();
    return lit;
}

float StarsProgress::CalcK1(int cur, int top, int bottom) {
    if (bottom <= top) return cur <= bottom ? 1.0f : 0.0f;
    // With top 0 and bottom 10, step 1 gives x = 0 and so 1, step 10 gives x = 0.9 and so 0.1, and
    // step 11 gives 0.
    const float x = static_cast<float>(cur - top - 1) / static_cast<float>(bottom - top);
    if (x < 0) return 1;
    return 1 - std::min(x, 1.0f);
}

float StarsProgress::GetK3Progress() const {
    if (!levelStars) return 3;
    const int c = curSteps;
    const int s3 = levelStars->stepsTo3Stars;
    const int s2 = levelStars->stepsTo2Stars;
    const int s1 = levelStars->stepsTo1Stars;
    // With counts of 10, 15 and 20, step 4 gives 2.7, and step 11 gives exactly 2: the upper
    // segment is empty and the next still full.
    if (c <= s3) return 2 + CalcK1(c, 0, s3);
    if (c <= s2) return 1 + CalcK1(c, s3, s2);
    // The last segment shrinks only to stars3EndK1: with the same counts and 0.5, step 20 gives
    // 0.6 and each step after it 0.5.
    const float e = stars3EndK1;
    return e + (1 - e) * CalcK1(c, s2, s1);
}

void StarsProgress::set_k3Progress(float v) {
    curK4Progress = v;
    // UpdateFill clamps, so 2.4 fills the two lower segments whole and the top one to 0.4. The
    // marker comes last because it reads the bounds of a fill.
    UpdateFill(2, v - 2);
    UpdateFill(1, v - 1);
    UpdateFill(0, v);
    UpdateMarkerPos(v > 2 ? 2 : v > 1 ? 1 : 0);
}

void StarsProgress::UpdateProgress() {
    const int c = curSteps;
    if (!disableTween && levelStars) {
        EnableStar(2, levelStars->stepsTo3Stars >= c);
        EnableStar(1, levelStars->stepsTo2Stars >= c);
    }
    if (SpriteText* t = currentTurnNumber.get()) t->text = std::to_string(c);
    UpdateTurnNumberColors();
    const float k = GetK3Progress();
    // An earlier tween left running would go on writing curK4Progress against the new value.
    Tweens::Kill(static_cast<const Object*>(this));
    if (disableTween) {
        set_k3Progress(k);
        return;
    }
    Tweens::FloatTo(
        TweenTarget(this), [this] { return curK4Progress; }, [this](float v) { set_k3Progress(v); }, k,
        changeProgressSpeed)
        ->SetSpeedBased()
        .SetEase(changeProgressEasy);
}

void StarsProgress::EnableStar(int index, bool flag) {
    Sprite* lit = stars[index].get();
    if (!lit || lit->enabled() == flag) return;
    lit->SetEnabled(flag);
    if (Sprite* gray = grayStars[index].get()) gray->SetEnabled(!flag);
}

void StarsProgress::UpdateTurnNumberColors() {
    SpriteText* text = currentTurnNumber.get();
    if (!text || turnNumberColors.size() < 4 || !levelStars) return;
    const int c = curSteps;
    // In the three-star zone and past the one-star count neither branch runs, and the text keeps
    // the colours it has.
    if (c > levelStars->stepsTo3Stars && c <= levelStars->stepsTo2Stars) {
        text->topColor = turnNumberColors[0];
        text->bottomColor = turnNumberColors[1];
    } else if (c > levelStars->stepsTo2Stars && c <= levelStars->stepsTo1Stars) {
        text->topColor = turnNumberColors[2];
        text->bottomColor = turnNumberColors[3];
    }
}

void StarsProgress::UpdateFill(int index, float k1) {
    if (Sprite* fill = fills[index].get())
        fill->transform().SetLocalScale(Vec3{1, std::clamp(k1, 0.0f, 1.0f), 1});
}

void StarsProgress::UpdateMarkerPos(int fillIndex) {
    Sprite* fill = fills[fillIndex].get();
    Sprite* mark = marker.get();
    if (!fill || !mark) return;
    const Rect r = fill->bounds();
    Vec3 p = mark->transform().position();
    p.y = r.yMin() + r.height * transform().localScale().y;
    mark->transform().SetPosition(p);
}

void StarsProgress::Update() {
    if (plusOne) {
        plusOne = false;
        ++curSteps;
    }
    if (minusOne) {
        minusOne = false;
        --curSteps;
    }
    // On the bar's third frame, once the scene has settled, one redraw is forced.
    if (initCounter >= 0 && initCounter-- == 0) {
        // One less than curSteps makes the comparison below see a change even when no step was
        // taken.
        oldSteps = curSteps - 1;
        Tweens::Complete(static_cast<const Object*>(this));
    }
    if (curSteps != oldSteps) {
        UpdateProgress();
        oldSteps = curSteps;
    }
}

} // namespace bd
