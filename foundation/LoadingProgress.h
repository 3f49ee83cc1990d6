#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <string>

namespace bd {

class Sequence;
class Sprite;
struct AsyncOperation;

// The screen shown while a scene loads in the background. Its bar never stalls: a scripted ramp before
// the load starts, then a bar that follows the load but always creeps forward, then a ramp to full once
// the load is done. It then tells the loading state that loading ended and fades itself out. All of it
// runs on unscaled time. Made by the loading state from the game manager's "loadingProgress" template
// and kept across the scene change it drives. Main thread only.
class LoadingProgress final : public Component {
    BD_TYPE(LoadingProgress, Component)

public:
    LoadingProgress() = default;
    LoadingProgress(const LoadingProgress&) = delete;
    LoadingProgress& operator=(const LoadingProgress&) = delete;

    // A loading screen exists: set when one is created, cleared when it is destroyed.
    static inline bool is_exist = false;

    // The bar, drawn with an alpha-cutoff material whose cutoff reveals the progress.
    Ref<Sprite> progressSprite;
    Ref<Sprite> foneSprite;
    // The full bar shown at the end in place of the progress bar.
    Ref<Sprite> fillSprite;
    Ref<Sprite> topSprite;
    // Seconds of the fade-out, and before it starts.
    float fadeOutTime = 1;
    float fullShowTime = 0.1f;
    // The ramp before the load: its length in seconds and the progress it reaches (0..1).
    float prebufTime = 0;
    float prebufK1 = 0;
    // The final ramp's length when it starts from postbufK1, the progress at which the load counts
    // as done (0..1, below 1).
    float postbufTime = 0;
    float postbufK1 = 0;
    // Full-screen backdrop under the screen; its alpha follows the first ramp.
    Color foneColor{0, 0, 0, 0};
    // The running load; none before Init, or when the engine refused the scene.
    std::shared_ptr<AsyncOperation> async;

    void Awake() override;
    void OnDestroy() override;
    // Depth -200, then the game manager's full-screen backdrop in foneColor.
    void OnGUI() override;

    // Starts the loading sequence for the scene of that build index (when 0 or more) or that name.
    // Out-of-range template values are corrected first, with a warning.
    void Init(int scene_index, const std::string& scene_name);
    // Shows `progress` (0..1): the bar's cutoff becomes 1 - progress, kept within [0.1, 1].
    void SetProgress(float progress);
    // The progress last shown.
    float shownProgress() const { return shown_; }
    // Tells the loading state that the scene is loaded.
    void OnEndLoading();
    // Hides the bar, shows the full one and fades everything out after fullShowTime.
    void StartFadeOut();
    // Removes the screen.
    void OnCompleteFadeOut();
    // The fade-out has started.
    bool isFadingOut() const { return fade_ != nullptr; }

private:
    // A ramp from a to b over `length` seconds of unscaled time.
    struct Ramp {
        float from = 0;
        float to = 0;
        float length = 0;
        float time = 0;
        bool active = false;
    };
    Ramp BeginRamp(float from, float to, float length) const;
    // One frame of a ramp; clears `active` when it has reached its end.
    void StepRamp(Ramp& ramp);
    Routine LoadingSequence(int sceneIndex, std::string sceneName);
    void ValidateValues();
    bool LoadDone() const;

    float shown_ = 0;
    std::shared_ptr<Sequence> fade_;
};

} // namespace bd
