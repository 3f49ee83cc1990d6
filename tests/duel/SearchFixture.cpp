/*
 * Builds hand-made rows of balls for tests of the shot search and keeps the shared state around
 * them, the random numbers and the network game, at known values. Row turns letters and marks into
 * ball records, and Letters turns records back into text for comparing. In SearchArrays the
 * statics member is declared first, so the seed is set before the world and the duel exist and is
 * reset after they are gone.
 */
#include "tests/duel/SearchFixture.h"

#include "duel/DuelComponent.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "net/Connector.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "tests/support/TrainFixtures.h"

#include <memory>

namespace bd {

namespace {

class TestTimeBomb final : public Bonus {
public:
    BONUS_TYPE GetBonusType() const override { return BONUS_TYPE::TIME_BOMB; }
};

void ResetSearchStatics() {
    Random::InitState(12345u);
    Connector* net = Connector::instance();
    net->gameId = 0;
    net->botGame = false;
    net->enemyInfo.reset();
}

} // namespace

SearchStatics::SearchStatics() {
    ResetSearchStatics();
    // The reset has just seeded 12345; this second seed is the one the tests run with.
    Random::InitState(7u);
}

SearchStatics::~SearchStatics() {
    ResetSearchStatics();
}

SearchArrays::SearchArrays() {
    duel = GameObject::Create("Duel")->AddComponent<DuelComponent>();
}

BestBallFinder::BallPtrs SearchArrays::Row(std::string_view letters, std::string_view reach) {
    BestBallFinder::BallPtrs row;
    for (size_t i = 0; i < letters.size(); ++i) {
        // A `reach` shorter than the letters is allowed: the remaining balls count as plain,
        // visible and in reach.
        const char mark = i < reach.size() ? reach[i] : ' ';
        Ball* ball = BallWorld::MakeBall(letters[i]);
        if (mark == 'b' || mark == 'B') ball->bonus = std::make_shared<TestTimeBomb>();
        BestBallFinder::BallPtr& bp = row.emplace_back();
        bp.ball = ball;
        bp.is_visible = mark != 'h';
        // Hidden and out of reach are separate: 'h' clears only the visible flag, and 'B' clears
        // only this one while still giving the ball its bomb.
        bp.is_avaliabale = mark != '.' && mark != 'B';
    }
    return row;
}

std::string SearchArrays::Letters(const BestBallFinder::BallPtrs& row) {
    std::string out;
    for (const BestBallFinder::BallPtr& bp : row)
        out += bp.ball ? LetterOfColor(bp.ball->type) : '?';
    return out;
}

std::array<BALL_TYPE, 2> SearchArrays::Rocket(char first, char second) {
    // '-' stands for an empty slot in the launcher.
    auto of = [](char c) { return c == '-' ? BALL_TYPE::NONE : ColorOfLetter(c); };
    return {of(first), of(second)};
}

void SearchArrays::SetShots(int shots) {
    duel->SetShootCounter(shots);
}

} // namespace bd
