#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>
#include <vector>

namespace bd {

class AchieveWindow;
class Achievement;

// Shows the achievements gained in the last level one after another: the window moves aside, each
// achievement's icon sits under a pair of pulsing trumpets with a horn while its card flies into a column
// beside the window. The first escape skips the rest of the show, the next one leaves.
class Gui_ShowNewAchieves : public Gui_WindowBase2 {
    BD_TYPE(Gui_ShowNewAchieves, Gui_WindowBase2)

public:
    struct AchvievsShowParams {
        float mainWindowSpace = 20;
        float achieveModeShiftTime = 1;
        Ease achieveModeShiftEaseType = Ease::OutQuad;
        // x is computed; y is the column's centre height.
        Vec2 centerPos{0, 384};
        float spaceBetweenWindows = 110;
        std::string achieveWndPrefab;
        float showNewWindowTime = 1;
        Ease windowMoveEaseType = Ease::OutQuad;
        std::vector<Ref<AchieveWindow>> windows;
        Vec2 firstWindowPos{};
    };

    void OnEscape() override;
    // Skips the rest of the show; answers whether one is running.
    bool ForceShowAchieves();
    void SetLabel(int labelType, const std::string& str);
    // The coin-drop or coin-get sound, each at most once per minSoundPeriod of game time.
    void PlayCoinSnd(bool is_drop);

    // --- Set on the template
    Rect closeButtonRect{};
    Rect closeButtonIconRect{};
    TexturePtr closeButtonIcon;
    Rect achieveRamkaRect{};
    TexturePtr achieveRamkaTexture;
    Rect achieveIconRect{};
    Rect achieveTrubiRect{};
    TexturePtr achieveTrubiTexture;
    float trubiMaxScale = 1.2f;
    float trubiScaleTime = 0.1f;
    float iconShowTime = 1;
    float iconFadeTime = 1;
    float minSoundPeriod = 0.2f;
    AchvievsShowParams achievsShowParams;

    // --- Run time
    TexturePtr achieveIcon;
    Color iconColor = Color::White();
    float trubiScale = 1;
    bool show_achieves = false;
    std::shared_ptr<Sequence> achieve_seq;
    float lastGetCoinTime = -1000;
    float lastDropCoinTime = -1000;
    bool skipShow = false;

protected:
    void Start() override;
    void OnShowSlideComplete() override;
    void OnGUI() override;
    void OnClientRect() override;
    void OnDestroy() override;

private:
    Routine ShowScript();
    void AddCard(const Achievement& achievement);
    // The slide-in counter stays raised while the window lives.
    bool holdsSlideCount_ = false;
};

} // namespace bd
