#include "level/LevelObject_ShowRoad.h"

#include "duel/SpellInstance.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/InputManager.h"
#include "level/BaseLevel.h"
#include "level/BaseLevelServices.h"
#include "level/SFXManager.h"
#include "road/Ball.h"
#include "road/Railroad.h"

#include <algorithm>

namespace bd {

namespace {

// Resetting the input axes also hides the mouse button from later askers in the frame, so the
// frame's answer is kept for every glow.
bool RightButtonDownThisFrame() {
    static int frame = -1;
    static bool down = false;
    static const int resetHook = World::Get().AddResetListener([] { frame = -1; });
    (void)resetHook;
    if (frame != Time::frameCount) {
        frame = Time::frameCount;
        down = Input::GetMouseButtonDown(1);
    }
    return down;
}

} // namespace

LevelObject_ShowRoad::LevelObject_ShowRoad(Railroad& shown_road) : road(shown_road) {
    fx = SFXManager::SpawnFX("FX_ShowRoad", road.GetPositionOnRoad(0));
    if (SpellInstance* spells = World::FindObjectOfType<SpellInstance>(); spells && fx)
        spells->AdjustLowRes(fx.get());
    speed = GamePrefs::instance()->SHOW_ROAD_SPEED;
}

void LevelObject_ShowRoad::Advance() {
    cur_dist += GameManager::dt * speed;
    Vec3 p = road.GetPositionOnRoad(cur_dist);
    if (const BaseLevel* level = BaseLevel::instance.get()) {
        const Rect& zone = level->playZoneRect;
        p.x = std::clamp(p.x, zone.xMin(), std::max(zone.xMin(), zone.xMax()));
        p.y = std::clamp(p.y, zone.yMin(), std::max(zone.yMin(), zone.yMax()));
    }
    if (GameObject* effect = fx.get()) effect->transform().SetPosition(Vec3{p.x, p.y, p.z - Ball::RADIUS()});

    // The mouse button ends every glow of the frame; a cancel goes to the first glow that asks.
    if (RightButtonDownThisFrame() || InputManager::IsUserCancel(false)) {
        cur_dist = road.length + 1;
        BaseLevelServices::PlaySound(&SoundDB::buttonClick);
        Input::ResetInputAxes();
    }
}

bool LevelObject_ShowRoad::IsDone() const {
    return cur_dist > road.length;
}

void LevelObject_ShowRoad::Clear() {
    SFXManager::StopAndRelease(fx.get());
    fx.reset();
}

} // namespace bd
