/*
 * Watches the launcher's swap counter and plays tinted particle bursts when it changes. Start
 * caches the colours and the counter that Update compares with, so swaps made before Start cause
 * no burst.
 */
#include "level/RocketSwapBallsFX.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/GamePrefs.h"
#include "level/Rocket.h"
#include "road/BallInfo.h"

namespace bd {

void RocketSwapBallsFX::Start() {
    const GamePrefs* prefs = GamePrefs::instance();
    for (int t = 0; t < kBallColorCount; ++t) {
        const BallInfo* info = prefs->GetBall(BallColor(t));
        colors[static_cast<size_t>(t)] = info ? info->swapFXColor : Color::Clear();
    }
    rocket = GetComponent<Rocket>();
    if (ParticleSystem* p = ps.get()) {
        p->gameObject()->SetActive(true);
        p->Stop();
    }
    if (const Rocket* r = rocket.get()) oldSwapBallCounter = r->swapBallCounter;
    if (ParticleSystem* p = psPointer.get()) {
        p->Stop();
        // The second burst rides on the pointer's first part. Without that part its object is
        // switched off.
        Transform* part = rocket ? rocket->GetPointerFirstTransform() : nullptr;
        if (part) {
            p->transform().SetParent(part, false);
            p->transform().SetLocalPosition(Vec3::Zero());
        } else {
            p->gameObject()->SetActive(false);
        }
    }
}

void RocketSwapBallsFX::Update() {
    const Rocket* r = rocket.get();
    if (!r || r->swapBallCounter == oldSwapBallCounter) return;
    // Stored before the ball check, so a swap that leaves no current ball is used up without a
    // burst. Several swaps between two updates, say 3 to 5, give one burst.
    oldSwapBallCounter = r->swapBallCounter;
    const Ball* cur = r->cur_ball.get();
    if (!cur) return;
    // The table holds common colours only; other ball types must not index it and get the clear
    // colour.
    const Color c = Ball::IsCommonColor(cur->type) ? colors[static_cast<size_t>(cur->type)] : Color::Clear();
    for (ParticleSystem* p : {ps.get(), psPointer.get()}) {
        if (!p) continue;
        p->startColor = c;
        p->Play();
    }
}

} // namespace bd
