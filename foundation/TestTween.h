#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace bd {

class Sequence;
class Transform;

// Two kept sequences moving its sprite right by 2 in `time1` and up by 2 in `time2`, with buttons
// for each sequence and for every tween of the sprite. The first plays at once, the second on its
// buttons.
class TestTween final : public Component {
    BD_TYPE(TestTween, Component)

public:
    void Start() override;
    void OnGUI() override;

    // "Status: " and the elapsed share of the sequence in percent.
    static std::string StatusText(const Sequence& seq);

    Ref<GameObject> sprite;
    float time1 = 2;
    float time2 = 3;
    std::shared_ptr<Sequence> seq1;
    std::shared_ptr<Sequence> seq2;

private:
    Transform* SpriteTransform() const;
    // The sequence's row of buttons at `y`.
    void SequenceControls(const char* title, Sequence& seq, float y);
};

} // namespace bd
