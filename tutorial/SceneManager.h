#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "foundation/ANCHOR.h"

#include <string>
#include <vector>

namespace bd {
class GameObject;
}

namespace bd::intro {

// A caption of the cut-scene: a localized text drawn at a rectangle of the comics frame (the
// centred 4:3 column) in a colour of its own (its alpha fades the caption).
struct IntroCaption {
    Rect rect{};
    std::string text;
    Color color = Color::White();
    int fontSize = 28;
};

// The intro cut-scene player of the scene "Intro": its scenes (objects with one animation clip
// each) play one after the other with a grey cross-fade between them, under two captions, with
// the intro music and a close button.
class SceneManager final : public Component {
    BD_TYPE(SceneManager, Component)

public:
    // Set while the cut-scene is over; the intro state clears it when it is entered.
    static inline bool is_finished = false;

    void ResetScene() {}
    // The length of a scene's clip; 0 without one.
    static float ClipLength(const GameObject& scene);

    std::vector<Ref<GameObject>> scenes;
    float fadeInTime = 1;
    float fadeOutTime = 1;
    bool debugLoop = false;
    IntroCaption longTimeAgo;
    // The text key of the top caption while each scene plays, in scene order; an empty or missing
    // key keeps the caption before.
    std::vector<std::string> captionKeys;
    IntroCaption shelterName;
    float shelterNameShowPause = 1;
    float shelterNameFadeInTime = 1;
    float introMusicPause = 0.5f;
    ANCHOR buttonAnchor = ANCHOR::RIGHT_TOP;
    Rect buttonRect{10, 10, 64, 64};
    // The grey overlay of the cross-fades, drawn over the whole screen in (0.5, 0.5, 0.5, alpha).
    TexturePtr texture;
    float overlayAlpha = 0;
    bool overlayOn = false;
    float fadeOutTimer = 0;
    float fadeInTimer = 0;
    Vec2 linesCenter{0, 0};
    Color linesColor = Color::White();

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    Routine SceneList();
    Routine MusicStep();
    Routine SceneStep(GameObject* scene);
};

} // namespace bd::intro
