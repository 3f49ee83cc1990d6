/*
 * Plays a level's story elements one at a time: each is switched on and then waited for until it
 * is destroyed or moved out from under its parent. Init hides the children beforehand, so that a
 * list can activate them in turn. The three play methods share PlaySequence, which works on its
 * own copy of the list, so an entry added to winSequence has to be there before PlayOutroWin is
 * called.
 */
#include "tutorial/IntroOutroSequences.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "screens/states/States.h"
#include "tutorial/ComicsShower.h"

#include <algorithm>
#include <string>

namespace bd {

namespace {

bool SkipIntroRequested() {
    return States::play_level.need_skip_intro;
}

} // namespace

void IntroOutroSequences::Awake() {
    Init();
}

void IntroOutroSequences::Init() {
    SetEnabled(true);
    GameObject* early = nullptr;
    // With an empty list, a null first entry or disableInDebugMode set, early stays null and the
    // loop switches every child off.
    if (!disableInDebugMode && !introSequence.empty()) early = introSequence.front().get();
    for (Transform* child : transform().children()) {
        child->SetLocalPosition(Vec3::Zero());
        child->gameObject()->SetActive(child->gameObject() == early && !SkipIntroRequested());
    }
    SetEnabled(false); // nothing to do per frame
}

Routine IntroOutroSequences::PlaySequence(Sequence list) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        // The parent is read before activation, so an element that detaches itself while being
        // activated ends its wait at once.
        Transform* owner = list[i]->transform().parent();
        list[i]->SetActive(true);
        // Playing while it exists and keeps its place under the sequences object. (The wait
        // captures only plain values: the entry stays in the routine's own list.)
        const Ref<GameObject>* entry = &list[i];
        // alive() is tested first because the other conditions dereference the entry.
        co_await WaitWhile{[entry, owner] {
            return entry->alive() && !(*entry)->IsDestroying() && owner &&
                   (*entry)->transform().parent() == owner;
        }};
    }
}

Routine IntroOutroSequences::PlayIntro() {
    return PlaySequence(introSequence);
}

Routine IntroOutroSequences::PlayOutroWin() {
    SetStayFinalShot(winSequence);
    return PlaySequence(winSequence);
}

Routine IntroOutroSequences::PlayOutroLoose() {
    SetStayFinalShot(looseSequence);
    return PlaySequence(looseSequence);
}

void IntroOutroSequences::SetStayFinalShot(const Sequence& list) {
    // Only the very last entry is looked at; when it is null, no earlier element gets the flag.
    if (list.empty() || !list.back()) return;
    if (ComicsShower* comics = list.back()->GetComponent<ComicsShower>()) comics->stayFinalShot = true;
}

void IntroOutroSequences::OnSkipIntro() {
    std::erase_if(introSequence, [](const Ref<GameObject>& r) { return !r || r->IsDestroying(); });
}

void IntroOutroSequences::addLastComics() {
    if (States::play_level.loadLevelNum != 180) return;
    constexpr const char* kFinal = "lv180ComicsFinal";
    GameObject* comics = Resources::Instantiate(kFinal, &transform());
    if (!comics) {
        Log::Error(std::string("Cannot instantiate Resource: ") + kFinal);
        return;
    }
    comics->name = kFinal;
    // As the last entry, this comics is the one SetStayFinalShot looks at when the win list is
    // played.
    winSequence.emplace_back(comics);
}

} // namespace bd
