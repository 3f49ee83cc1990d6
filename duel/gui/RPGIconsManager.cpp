/*
 * Packs a row of plates by comparing each one's active flag with the flag remembered from the last
 * pass. Setting `needUpdate` asks for a pass, and LateUpdate folds the requests of one frame into
 * a single UpdateIcons.
 */
#include "duel/gui/RPGIconsManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace bd {

void RPGIconsManager::Start() {
    // UpdateIcons may get here before the engine does; a second reading would take plates that
    // have already moved for the slots.
    if (started_) return;
    started_ = true;
    start_pos.clear();
    for (const Ref<GameObject>& icon : icons)
        start_pos.push_back(icon ? icon->transform().localPosition() : Vec3{});
    enabled_flags.assign(icons.size(), true);
}

void RPGIconsManager::LateUpdate() {
    if (!needUpdate) return;
    needUpdate = false;
    UpdateIcons();
}

void RPGIconsManager::UpdateIcons() {
    Start();
    if (start_pos.empty()) return;
    const int count = static_cast<int>(icons.size());
    bool changed = false;
    int shown = 0;
    for (size_t i = 0; i < icons.size(); ++i) {
        GameObject* go = icons[i].get();
        if (!go) continue;
        const bool active = go->activeSelf();
        if (active == enabled_flags[i]) continue;
        changed = true;
        enabled_flags[i] = active;
        Transform& t = go->transform();
        if (active) {
            // Appears from behind the first slot.
            Vec3 at = start_pos[0];
            // With four plates and a zOffset of 0.3 the first to appear in a pass starts 0.9 from
            // the slot in z, the second 0.6, so they do not share a depth.
            at.z += zOffset * static_cast<float>(count - 1 - shown);
            t.SetLocalPosition(at);
            ++shown;
        } else {
            Tweens::Kill(&t);
        }
    }
    if (!changed) return;
    // Counts visible plates only: with plates 0, 2 and 3 visible, they go to slots 0, 1 and 2.
    size_t slot = 0;
    for (const Ref<GameObject>& icon : icons) {
        GameObject* go = icon.get();
        if (!go || !go->activeInHierarchy()) continue;
        Transform& t = go->transform();
        // Ends a move still running from an earlier pass, so that two tweens do not pull at one
        // transform.
        Tweens::Kill(&t);
        Tweens::MoveLocalTo(t, start_pos[slot], tweenTime);
        ++slot;
    }
}

} // namespace bd
