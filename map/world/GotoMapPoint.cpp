/*
 * Shows a link to another map in an enabled or disabled look and opens that map when pressed.
 * Start picks the look from whether the target has levels, and the parent point's completion then
 * decides whether the link shows.
 */
#include "map/world/GotoMapPoint.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "foundation/PremiumManager.h"
#include "level/SpriteScaleFX.h"
#include "map/world/LevelPoint.h"
#include "screens/states/States.h"

namespace bd {

namespace {

void Show(Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

} // namespace

std::string GotoMapPoint::GetLevelMap() const {
    return mapName.empty() ? std::string(State_SelectLevel::FIRST_MAP_SCENE) : mapName;
}

void GotoMapPoint::Start() {
    if (PremiumManager::ShouldDisableSecondMap()) {
        gameObject()->SetActive(false);
        return;
    }
    if (LevelPoint* parent = parentPoint.get()) {
        // The event may outlive this point, so the handler holds a Ref and OnDestroy drops the
        // subscription.
        Ref<GotoMapPoint> self(this);
        subscription_ = parent->OnChangeState.Add([self](LevelPoint::State) {
            if (GotoMapPoint* g = self.get()) g->OnParentState();
        });
    }
    SetEnabled(State_SelectLevel::IsMapSceneHaveLevels(GetLevelMap()));
    // Without a parent point the object's active state is left as it is.
    if (const LevelPoint* parent = parentPoint.get()) gameObject()->SetActive(parent->IsCompleeted());
}

void GotoMapPoint::OnParentState() {
    const LevelPoint* parent = parentPoint.get();
    if (!parent) return;
    const bool show = parent->IsCompleeted();
    gameObject()->SetActive(show);
    if (!show) return;
    // Both looks return to full size whenever the point shows, whatever scale they were left with.
    for (Sprite* s : {enabledSprite.get(), disabledSprite.get()})
        if (s) s->scale = Vec3{1, 1, 1};
}

void GotoMapPoint::SetEnabled(bool enabled) {
    Show(enabledSprite.get(), enabled);
    Show(disabledSprite.get(), !enabled);
    if (SpriteScaleFX* fx = enabledFX.get()) fx->SetEnabled(enabled);
    if (SpriteScaleFX* fx = disabledFX.get()) fx->SetEnabled(!enabled);
}

void GotoMapPoint::OnMouseDown() {
    State_SelectLevel& map = States::select_level;
    if (!map.is_current()) return;
    // The disabled sprite's own active flag, set by SetEnabled, serves as the record that the
    // target has no levels.
    if (const Sprite* off = disabledSprite.get(); off && off->gameObject()->activeSelf()) {
        map.ShowNotExistLevelInfo();
        return;
    }
    map.SetSceneMap(GetLevelMap());
    map.ChangeToThis();
}

void GotoMapPoint::OnDestroy() {
    subscription_.Reset();
}

} // namespace bd
