/*
 * Draws an icon and a text that rise from a world position while fading out, then destroys its
 * object when lifeTime is reached.
 */
#include "profile/PrizeFlyUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIContent.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace bd {

void PrizeFlyUp::Update() {
    // Unscaled time keeps the effect moving while game time is slowed or stopped.
    time_ += Time::unscaledDeltaTime;
    if (time_ >= lifeTime && !gameObject()->IsDestroying()) World::Destroy(gameObject());
}

void PrizeFlyUp::OnGUI() {
    const Camera* camera = Camera::main();
    Vec3 at{Screen::width * 0.5f, Screen::height * 0.5f, 0};
    if (camera) {
        at = camera->WorldToScreenPoint(transform().position());
        // Screen points count from the bottom; the GUI from the top.
        at.y = static_cast<float>(Screen::height) - at.y;
    }
    // A lifeTime of zero or less counts as finished, which avoids dividing by zero.
    const float k = lifeTime > 0 ? std::clamp(time_ / lifeTime, 0.0f, 1.0f) : 1;
    const Mat4 savedMatrix = GUI::matrix;
    const Color savedColor = GUI::color;
    // The positions are screen pixels, so any GUI scaling is set aside and restored at the end.
    GUI::matrix = Mat4::Identity();
    // Fades slowly at first: halfway through, the opacity is still 0.75.
    GUI::color = Color{1, 1, 1, 1 - k * k};
    const float y = at.y - rise * k;
    if (icon) GUI::DrawTexture(Rect(at.x - iconSize, y - iconSize * 0.5f, iconSize, iconSize), icon);
    GUI::Label(Rect(at.x + 4, y - iconSize * 0.5f, 200, iconSize), GUIContent(text));
    GUI::color = savedColor;
    GUI::matrix = savedMatrix;
}

} // namespace bd
