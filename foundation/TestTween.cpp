/*
 * Builds two sequences on one sprite at start and drives them from on-screen buttons. Each
 * sequence has its own row of controls, while a further row acts on the tweens that have the
 * sprite's transform as target. Without a sprite no sequence is made and nothing is drawn for
 * them.
 */
#include "foundation/TestTween.h"

#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <string>

namespace bd {

namespace {

constexpr float kButtonWidth = 80;

std::string Bool(bool v) {
    return v ? "true" : "false";
}

} // namespace

Transform* TestTween::SpriteTransform() const {
    return sprite ? &sprite->transform() : nullptr;
}

void TestTween::Start() {
    Transform* t = SpriteTransform();
    if (!t) return;
    TweenPtr right = Tweens::MoveTo(*t, {2, 0, 0}, time1);
    // Makes the vector an offset: a sprite at x = 3 moves to x = 5.
    right->SetRelative();
    seq1 = Tweens::NewSequence(TweenTarget(t));
    seq1->Append(right);
    // Keeps the finished sequence alive, so that Restart and Rewind still have something to act
    // on.
    seq1->SetAutoKill(false);
    // The second waits for its buttons: both move the same sprite.
    TweenPtr up = Tweens::MoveTo(*t, {0, 2, 0}, time2);
    up->SetRelative();
    seq2 = Tweens::NewSequence(TweenTarget(t));
    seq2->Append(up);
    seq2->SetAutoKill(false);
    seq2->Pause();
}

std::string TestTween::StatusText(const Sequence& seq) {
    const float duration = seq.Duration();
    // A zero duration counts as complete and avoids a division by zero; 1.5 of 2 seconds gives
    // 75%.
    const float share = duration > 0 ? seq.Elapsed() / duration * 100 : 100;
    return "Status: " + std::to_string(static_cast<int>(std::lround(share))) + "%";
}

void TestTween::SequenceControls(const char* title, Sequence& seq, float y) {
    GUI::Label(Rect{10, y, 60, 22}, GUIContent(title));
    GUI::Label(Rect{70, y, 120, 22}, GUIContent(StatusText(seq)));
    float x = 190;
    auto button = [&](const char* text) {
        const bool pressed = GUI::Button(Rect{x, y, kButtonWidth, 22}, GUIContent(text));
        // `x` is captured by reference, so each call moves the next button along: 190, 274, 358
        // and so on.
        x += kButtonWidth + 4;
        return pressed;
    };
    if (button("Restart")) seq.Restart();
    if (button("Complete")) seq.Complete();
    if (button("Pause")) seq.Pause();
    if (button("Play")) seq.Play();
    if (button("Rewind")) seq.Rewind();
}

void TestTween::OnGUI() {
    if (seq1) SequenceControls("Seq1", *seq1, 10);
    if (seq2) SequenceControls("Seq2", *seq2, 36);
    Transform* t = SpriteTransform();
    if (!t) return;
    float x = 10;
    const float y = 70;
    auto button = [&](const char* text) {
        const bool pressed = GUI::Button(Rect{x, y, kButtonWidth, 22}, GUIContent(text));
        x += kButtonWidth + 4;
        return pressed;
    };
    // Separate ifs, not an else chain: each button must be drawn in every pass, even after one was
    // pressed.
    if (button("Kill")) Tweens::Kill(t);
    if (button("Complete")) Tweens::Complete(t);
    if (button("Pause")) Tweens::Pause(t);
    if (button("Rewind")) Tweens::Rewind(t);
    if (button("Restart"))
        for (const TweenPtr& tween : Tweens::TweensOf(t))
            tween->Restart();
    // Needs a live target as well as a matching key, and is false when the first sequence was
    // never made.
    const bool linked = seq1 && seq1->target().key == t && seq1->TargetsAlive();
    GUI::Label(Rect{10, 100, 200, 22}, GUIContent("IsLinkedTo " + Bool(linked)));
    GUI::Label(Rect{10, 124, 200, 22}, GUIContent("IsTweening " + Bool(Tweens::IsTweening(t))));
}

} // namespace bd
