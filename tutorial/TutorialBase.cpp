#include "tutorial/TutorialBase.h"

#include "duel/ai/BestBallFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "level/BaseLevel.h"
#include "level/LogicEvents.h"
#include "road/Ball.h"
#include "road/TrainManager.h"

#include <exception>
#include <optional>

namespace bd {

namespace {

// The run of `count` entries from `first`; none when it is empty or no ball of it is reachable.
std::optional<TutorialBase::BallsSeq> AddResultTo(const BestBallFinder::BallPtrs& balls, size_t first,
                                                  size_t count) {
    if (count == 0 || first + count > balls.size()) return std::nullopt;
    TutorialBase::BallsSeq seq;
    bool reachable = false;
    Vec2 sum{0, 0};
    for (size_t i = first; i < first + count; ++i) {
        Ball* ball = balls[i].ball.get();
        if (!ball) return std::nullopt;
        reachable |= balls[i].is_avaliabale;
        const Vec3 p = ball->transform().position();
        sum = sum + Vec2{p.x, p.y};
        seq.balls.emplace_back(ball);
    }
    if (!reachable) return std::nullopt;
    const Vec2 mean = sum * (1.0f / static_cast<float>(count));
    Vec2 centre{0, 0};
    if (const BaseLevel* level = BaseLevel::instance.get()) {
        const Rect& zone = level->playZoneRect;
        centre = Vec2{zone.x + zone.width * 0.5f, zone.y + zone.height * 0.5f};
    }
    seq.distToCenter = (mean - centre).Length();
    return seq;
}

} // namespace

void TutorialBase::Awake() {
    isActive = false;
    onLoaded_ = LogicEvents::OnLevelLoaded.Add([this](int level) { OnLevelLoaded(level); });
    onStart_ = LogicEvents::OnLevelStartPlay.Add([this] { OnStartPlay(); });
    onEnd_ = LogicEvents::OnLevelEndPlay.Add([this] { OnEndPlay(); });
}

void TutorialBase::OnDestroy() {
    onLoaded_.Reset();
    onStart_.Reset();
    onEnd_.Reset();
}

void TutorialBase::OnLevelLoaded(int levelNum) {
    if (levelFor > 0 && levelNum != levelFor) World::Destroy(gameObject());
}

void TutorialBase::OnStartPlay() {
    playStarted_ = true;
}

void TutorialBase::OnEndPlay() {
    playStarted_ = false;
    playEnded_ = true;
    if (!needDestroyPlayEnd) return;
    try {
        World::Destroy(gameObject());
    } catch (const std::exception& e) {
        Log::Warning(e.what(), this);
    }
}

void TutorialBase::Begin() {
    if (isActive) Log::Error("Tutorial allready active!", this);
    isActive = true;
}

void TutorialBase::End() {
    isActive = false;
    if (needDestroyAtEnd) World::Destroy(gameObject());
}

bool TutorialBase::TrainsStay() {
    return TrainManager::instance && TrainManager::instance->IsAllTrainsDontBusy(true);
}

Routine TutorialBase::WaitPlayStart() {
    co_await WaitUntil{[this] { return !isActive && playStarted_; }};
}

Routine TutorialBase::WaitPlayStart2() {
    co_await WaitUntil{[this] { return playStarted_; }};
}

Routine TutorialBase::WaitTrainsStays() {
    co_await WaitUntil{[] { return TrainsStay() && Ball::fly_balls_counter == 0; }};
}

Routine TutorialBase::WaitTrainsStays2() {
    co_await WaitUntil{[] { return TrainsStay(); }};
}

std::vector<TutorialBase::BallsSeq> TutorialBase::GetBallSequences(bool isPlayer) {
    std::vector<BallsSeq> out;
    for (const BestBallFinder::BallPtrs& chain : BestBallFinder::CalcBallsVisibility(isPlayer)) {
        BALL_TYPE prev = BALL_TYPE::NONE;
        size_t start = 0;
        size_t length = 0;
        auto close = [&] {
            if (prev == BALL_TYPE::NONE) return;
            if (std::optional<BallsSeq> seq = AddResultTo(chain, start, length))
                out.push_back(std::move(*seq));
        };
        for (size_t i = 0; i < chain.size(); ++i) {
            const Ball* ball = chain[i].ball.get();
            const BALL_TYPE type = ball ? ball->type : BALL_TYPE::NONE;
            if (prev != BALL_TYPE::NONE && type == prev) {
                length += 1;
            } else {
                close();
                start = i;
                length = 1;
            }
            prev = type;
        }
        // The run still open at the chain's end counts too.
        close();
    }
    return out;
}

} // namespace bd
