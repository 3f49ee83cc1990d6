/*
 * Update turns key presses into fixed steps on the transform, and OnGUI rebuilds the label from
 * that same transform on each pass, so the text follows the object whoever moved it.
 */
#include "foundation/ObjectOff.h"

#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"

#include <cstdio>

namespace bd {

namespace {

constexpr float kStep = 0.1f;
// Held, pad 1's button 3 turns the keys from scaling to moving.
constexpr KeyCode kMoveModifier = PadButtonKey(0, 3);

} // namespace

std::string VectorText(Vec3 v) {
    char buf[96];
    // snprintf cuts the text to the 95 characters that fit, so huge values shorten the label
    // instead of overrunning buf.
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buf;
}

void ObjectOff::Update() {
    const bool move = Input::GetKey(kMoveModifier);
    Transform& t = transform();
    const struct {
        KeyCode key;
        Vec3 delta;
    } keys[] = {{KeyCODE1, {0, kStep, 0}},
                {KeyCODE2, {kStep, 0, 0}},
                {KeyCODE3, {0, -kStep, 0}},
                {KeyCODE4, {-kStep, 0, 0}}};
    // The keys are tested independently, so two pressed in one frame both take effect.
    for (const auto& k : keys) {
        if (!Input::GetKeyDown(k.key)) continue;
        if (move)
            t.SetPosition(t.position() + k.delta);
        else
            t.SetLocalScale(t.localScale() + k.delta);
    }
}

std::string ObjectOff::LabelText() const {
    return "Position:" + VectorText(transform().position()) + "\n" +
           "LocalScale:" + VectorText(transform().localScale());
}

void ObjectOff::OnGUI() {
    ss = LabelText();
    // GUI::color is shared state; putting it back keeps later labels from turning red.
    const Color old = GUI::color;
    GUI::color = Color{1, 0, 0, 1};
    GUI::Label(posConsole, GUIContent(ss));
    GUI::color = old;
}

} // namespace bd
