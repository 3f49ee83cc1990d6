#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace bd {

class Achievement;
class AchieveWindow;
class Sequence;

// The pop-up queue: for every achievement completed during play a plate slides up at the bottom
// right of the screen (or of the level's play zone), stays, and slides away; one plate at a time.
// Silent in the premium edition.
class NewAchieveShower final : public Component {
    BD_TYPE(NewAchieveShower, Component)

public:
    // The shower of the running scene; cleared when it is destroyed.
    static inline Ref<NewAchieveShower> instance;

    // A new plate of the shower's template showing `achievement`; null without a shower or template.
    static AchieveWindow* CreateAchieveWindow(const Achievement& achievement);

    void Awake() override;
    // Listens to completed achievements and builds the reusable show sequence.
    void Start() override;
    void OnGUI() override;
    void OnDestroy() override;

    // Queues a plate for `achievement` and shows the next one when none is on screen.
    void OnNewAchievement(const Achievement& achievement);
    // Drops the queue and the plate on screen.
    void StopShow();

    // Seconds of the slide in, the stay and the slide out (real time).
    float showTime = 1;
    float stayTime = 1;
    float hideTime = 1;
    // x: the plate's distance from the right edge; y: the slide distance.
    Vec2 showDelta{0, 1};
    std::vector<Ref<AchieveWindow>> window_list;
    Ref<AchieveWindow> current_wnd;
    std::shared_ptr<Sequence> show_sequence;
    // Animated offset from the start corner shiftedPos.
    Vec2 offsetPos;
    Vec2 shiftedPos;
    // Template of the plates.
    std::string achieveWndPrefab;

private:
    void CalcStartPos();
    void ShowNext();
    void OnShowEnd();
};

} // namespace bd
