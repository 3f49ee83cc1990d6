#include "foundation/TestAnimations.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace bd {

namespace {

constexpr int kPad2 = 1;
// Pad 2's buttons and the keypad keys that play each animation once.
constexpr int kOnceButtons[] = {10, 11, 12, 13, 8};
constexpr KeyCode kOnceKeys[] = {KeyCode::Keypad1, KeyCode::Keypad2, KeyCode::Keypad3, KeyCode::Keypad4,
                                 KeyCode::Keypad5};
// Pad 2's buttons that start them with their own repeat setting.
constexpr int kOwnSettingButtons[] = {0, 1, 2, 3, 9};

} // namespace

void TestAnimations::Update() {
    SkeletonAnimation* anim = gameObject()->GetComponent<SkeletonAnimation>();
    if (!anim) return;
    for (int i = 0; i < 5; ++i) {
        if (Input::GetKeyDown(PadButtonKey(kPad2, kOnceButtons[i])) || Input::GetKeyDown(kOnceKeys[i]))
            anim->Play(kAnimations[i], 1);
        if (Input::GetKeyDown(PadButtonKey(kPad2, kOwnSettingButtons[i])))
            anim->Play(kAnimations[i], SkeletonAnimation::kOwnSetting);
    }
}

} // namespace bd
