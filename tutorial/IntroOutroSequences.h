#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

#include <vector>

namespace bd {

class GameObject;

// The story elements of a level (comics, dialogs, anything that removes itself when done), kept
// as children of this object and played in three lists: at the intro, after a win, after a
// loss. An element plays while it exists and is still a child of this object.
class IntroOutroSequences final : public Component {
    BD_TYPE(IntroOutroSequences, Component)

public:
    using Sequence = std::vector<Ref<GameObject>>;

    void Awake() override;

    // Puts every child at local zero; only the first intro element is active (it starts at once)
    // unless the intro is skipped or disableInDebugMode is set.
    void Init();
    // Steps that play a list and end when its last element has ended. The last element of a win
    // or lose list keeps its final picture.
    Routine PlayIntro();
    Routine PlayOutroWin();
    Routine PlayOutroLoose();
    // Plays a list: each existing element is activated and waited for until it is destroyed or
    // detached.
    static Routine PlaySequence(Sequence list);
    static void SetStayFinalShot(const Sequence& list);
    // Drops the intro entries whose objects are gone.
    void OnSkipIntro();
    // For level 180: the final comics "lv180ComicsFinal" is made under this object and appended
    // to the win list.
    void addLastComics();
    bool IsSkipPlay() const { return false; }

    bool disableInDebugMode = false;
    Sequence introSequence;
    Sequence winSequence;
    Sequence looseSequence;
};

} // namespace bd
