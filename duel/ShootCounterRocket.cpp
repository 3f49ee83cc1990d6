/*
 * Keeps the counter object hidden until its side's turn, then copies the duel's shot count into
 * the text. The checks run on each update, so a turn change needs no event.
 */
#include "duel/ShootCounterRocket.h"

#include "duel/DuelComponent.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteText.h"
#include "foundation/GameManager.h"

#include <string>

namespace bd {

void ShootCounterRocket::Start() {
    if (GameObject* go = GO.get()) go->SetActive(false);
}

void ShootCounterRocket::Update() {
    GameObject* go = GO.get();
    SpriteText* number = Number.get();
    const DuelComponent* duel = DuelComponent::instance.get();
    if (!go || !number || !duel) return;
    const GameManager* gm = GameManager::instance.get();
    if (!player && !(gm && gm->LocalMP)) return;
    if (duel->is_current_player != player) {
        if (go->activeSelf()) go->SetActive(false);
        return;
    }
    if (!go->activeSelf()) go->SetActive(true);
    const int shots = duel->shootCounter();
    // The text is rebuilt only on a change; shown_ starts at -1, so a first count of 0 is still
    // written.
    if (shots != shown_) {
        shown_ = shots;
        number->text = std::to_string(shots);
    }
}

} // namespace bd
