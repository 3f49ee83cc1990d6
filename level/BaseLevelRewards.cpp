/*
 * Turns rewards into coins on the board and into the level's money totals, and holds the sounds,
 * the star lookup and the black ball effect of a level. The throwing methods end in ThrowCoinFrom,
 * which applies the coin limit and creates the coin but credits nothing. Money is credited in
 * AddMoney, reached from OnCatchCoin for a caught coin and directly from ThrowReward for a coin
 * that was not thrown. AddMoney changes level_state first and then passes the new total to the
 * money panel.
 */
#include "level/BaseLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/SoundManager.h"
#include "foundation/Utils.h"
#include "level/BaseLevelServices.h"
#include "level/WinReward.h"
#include "map/hud/MoneyPanel.h"
#include "profile/achievements/AchievementManager.h"
#include "road/Ball.h"
#include "road/BallInfo.h"
#include "road/BallManager.h"
#include "road/Bonus_Coin.h"

#include <algorithm>
#include <memory>

namespace bd {

namespace {

BONUS_TYPE CoinBonusKind(COINT_TYPE kind) {
    switch (kind) {
    case COINT_TYPE::SAPPHIRE:
        return BONUS_TYPE::COIN_SAPPHIRE;
    case COINT_TYPE::DIAMOND:
        return BONUS_TYPE::COIN_DIAMOND;
    default:
        return BONUS_TYPE::COIN;
    }
}

// Balls that exist but are disabled do not count, so they cannot hold up WaitAllBallsDestroy.
bool AnyActiveBallUnder(const GameObject* root) {
    for (const Ball* ball : root->GetComponentsInChildren<Ball>())
        if (ball->enabled()) return true;
    return false;
}

} // namespace

// --- Intro and outro helpers -----------------------------------------------------------------

Routine BaseLevel::WaitAllBallsDestroy() {
    for (;;) {
        // The root is looked up again after every wait, because the manager or the level may be
        // gone by the next frame and a kept pointer would dangle. With neither of them the wait
        // ends at once.
        const GameObject* root = nullptr;
        if (BallManager* manager = BallManager::instance.get())
            root = manager->gameObject();
        else if (BaseLevel* level = instance.get())
            root = level->gameObject();
        if (!root || !AnyActiveBallUnder(root)) co_return;
        co_await NextFrame{};
    }
}

void BaseLevel::PlayLevelEndSound() {
    // A fade time of 0 or less cuts the music at once instead of fading it.
    if (finalMusicFadeInTime > 0)
        SoundManager::FadeMusicVolume(finalMusicFadeInTime, 0);
    else if (SoundManager* sound = SoundManager::instance.get())
        sound->set_music_volume(0);
    BaseLevelServices::PlaySound(IsLevelWin() ? &SoundDB::duelWin : &SoundDB::duelLoose);
}

void BaseLevel::PlayLevelMusic() {
    if (music) SoundManager::PlayMusic(music);
}

void BaseLevel::PlayCollapseSoundFX(BALL_TYPE color) {
    GameManager* gm = GameManager::instance.get();
    const BallInfo* info = gm ? gm->GetBall(color) : nullptr;
    if (info && !info->collapseSound.empty()) SoundManager::Play(std::string_view(info->collapseSound));
}

// --- Coins -----------------------------------------------------------------------------------

Ball* BaseLevel::ThrowCoinFrom(Vec3 position, COINT_TYPE kind) {
    // A zero vector stands for no direction and leads to the plain Throw() below.
    return ThrowCoinFrom(position, kind, Vec2{0, 0});
}

Ball* BaseLevel::ThrowCoinFrom(Vec3 position, COINT_TYPE kind, Vec2 force_dir) {
    // A limit of 0 or less means no limit. With a limit of 20, the call after twenty created coins
    // returns null.
    if (maxCoinsOnLevel > 0 && cur_coins_counter >= maxCoinsOnLevel) return nullptr;
    Ball* coin = Bonus::Create(CoinBonusKind(kind), BALL_TYPE::NONE);
    if (!coin) return nullptr;

    // A coin starting inside the ball layer lands on the board's surface.
    if (position.z > Ball::RADIUS() && position.z < Ball::DIAMETER()) position.z = Ball::RADIUS();
    coin->transform().SetPosition(position);
    // The squared length is compared, so a direction shorter than 0.00001 counts as none.
    if (force_dir.x * force_dir.x + force_dir.y * force_dir.y < 1e-10f)
        coin->Throw();
    else
        coin->Throw(force_dir);

    coin->gameObject()->name = "Coin";
    // The cast itself checks nothing, so the bonus type is tested first. The kind stored here is
    // what OnCatchCoin later credits.
    if (coin->bonus && coin->bonus->GetBonusType() == BONUS_TYPE::COIN)
        std::static_pointer_cast<Bonus_Coin>(coin->bonus)->type = kind;
    PingMoneyPanel();
    BaseLevelServices::PlaySound(&SoundDB::coindDrop);
    // Counted at the very end, so a coin that could not be created uses up none of the limit.
    ++cur_coins_counter;
    return coin;
}

void BaseLevel::ThrowCoins(const std::vector<Ball*>& balls, COINT_TYPE kind) {
    for (Ball* ball : balls)
        if (ball) ThrowCoinFrom(ball->transform().position(), kind);
}

void BaseLevel::ThrowCoins(const std::vector<Vec3>& positions, COINT_TYPE kind) {
    for (const Vec3& p : positions)
        ThrowCoinFrom(p, kind);
}

void BaseLevel::ThrowCoinsFrom(Vec3 position, int coins) {
    int sapphires = 0;
    int diamonds = 0;
    // ChangeCoins may exchange plain coins for sapphires and diamonds; the loops below throw the
    // counts it leaves behind.
    GameManager::ChangeCoins(coins, sapphires, diamonds);
    for (int i = 0; i < coins; ++i)
        ThrowCoinFrom(position, COINT_TYPE::COIN);
    for (int i = 0; i < sapphires; ++i)
        ThrowCoinFrom(position, COINT_TYPE::SAPPHIRE);
    for (int i = 0; i < diamonds; ++i)
        ThrowCoinFrom(position, COINT_TYPE::DIAMOND);
}

Routine BaseLevel::ThrowReward(Vec3 position, int crystals) {
    Log::Info("THROW reward crystals: " + std::to_string(crystals));
    // This height is below the range that ThrowCoinFrom moves to the board's surface, so it is
    // kept.
    position.z = -1;
    WinReward reward;
    reward.coins = crystals;
    GameManager::ChangeCoins(reward.coins, reward.sapphires, reward.diamonds);
    const std::vector<COINT_TYPE> items = reward.GetShuffledList();
    Log::Info("Spawn coins: " + std::to_string(items.size()));

    // The list is split at the cap: with a cap of 30, a list of 45 throws 30 coins and credits the
    // other 15 directly.
    const size_t thrown = std::min(items.size(), static_cast<size_t>(kMaxThrownRewardCoins));
    for (size_t i = 0; i < thrown; ++i) {
        // A coin the level's coin limit refuses is paid all the same.
        if (!ThrowCoinFrom(position, items[i], GetThrowRewardDir())) AddMoney(items[i]);
        // The pause also follows the last thrown coin, so the remainder is credited after it, in
        // one go.
        co_await WaitForSeconds{rewardThrowPeriod * Utils::GetRandom1Spread(rewardThrowPeriodSpread)};
    }
    for (size_t i = thrown; i < items.size(); ++i)
        AddMoney(items[i]);
}

Vec2 BaseLevel::GetThrowRewardDir() const {
    // Coins fly to either side but not downwards: a spread of (2, 3) gives x from -2 to 2 and y
    // from 0 to 3.
    return Vec2{Random::Range(-rewardThrowSpread.x, rewardThrowSpread.x),
                Random::Range(0.0f, rewardThrowSpread.y)};
}

// --- Money -----------------------------------------------------------------------------------

void BaseLevel::OnCatchCoin(Bonus_Coin* coin) {
    if (!coin) return;
    AddMoney(coin->type);
    BaseLevelServices::PlaySound(&SoundDB::getCoin);
}

void BaseLevel::AddMoney(COINT_TYPE kind) {
    const int value = GameManager::GetCointAmmount(kind);
    const float now = Time::realtimeSinceStartup;
    // After a long enough gap the reset is sent before the catch, so this coin is the first of the
    // new series. Real time keeps the gap independent of the game's time scale.
    if (now - last_coint_catch_time > kCoinCatchSeriesTime)
        AchievementManager::Send(Achieve::EVENT::CATCH_COINT_COUNTER_RESET);
    AchievementManager::Send(Achieve::EVENT::CATCH_COIN);
    last_coint_catch_time = now;

    // The total grows by the coin's value, the counters below by one piece: a sapphire worth 5
    // adds 5 to moneys and 1 to sapphires.
    level_state.moneys += value;
    switch (kind) {
    case COINT_TYPE::COIN:
        ++level_state.crystals;
        break;
    case COINT_TYPE::SAPPHIRE:
        ++level_state.sapphires;
        break;
    case COINT_TYPE::DIAMOND:
        ++level_state.diamonds;
        break;
    }
    if (MoneyPanel* panel = moneyPanel.get()) {
        panel->UpdateMoney(level_state.moneys);
        panel->Ping();
    }
    if (starsProgress) UpdateProgress();
}

void BaseLevel::PingMoneyPanel() {
    if (MoneyPanel* panel = moneyPanel.get()) panel->Ping();
}

const StarsDB::LevelStars* BaseLevel::GetCurLevelStarsInfo() {
    const BaseLevel* level = instance.get();
    // Level number 0 covers both a missing level and a level without a number; neither has star
    // data.
    const int num = level ? level->level_state.level_num : 0;
    if (num == 0) return nullptr;
    const StarsDB* stars = BaseLevelServices::Stars();
    return stars ? stars->GetStars(num) : nullptr;
}

void BaseLevel::ApplyBlackBallAnimation(float blackSpellFactor) {
    GameManager* gm = GameManager::instance.get();
    std::shared_ptr<Material> material = gm ? gm->blackBallPowerMaterial : nullptr;
    if (!material) return;
    // With a maximum of 4, a factor of 3 gives an alpha of 0.75, and a factor of 6 is capped at 1.
    const float maxPower = GamePrefs::instance()->MAX_BLACK_BALL_POWER;
    // A maximum of 0 from the tunables counts every factor as full strength.
    const float alpha = maxPower > 0 ? std::min(blackSpellFactor / maxPower, 1.0f) : 1.0f;
    // The previous pulse on this material has to end first, since it loops without end and would
    // compete with the new one for the colour.
    Tweens::Kill(material.get());
    material->SetColor(Color{1, 1, 1, 0});
    // The endless tween holds the material weakly, so it does not keep it alive; once the material
    // is gone the setter does nothing.
    std::weak_ptr<Material> weak = material;
    Tweens::ColorTo(
        TweenTarget(material.get(), this),
        [weak] {
            auto m = weak.lock();
            return m ? m->color() : Color{1, 1, 1, 0};
        },
        [weak](const Color& c) {
            if (auto m = weak.lock()) m->SetColor(c);
        },
        Color{1, 1, 1, alpha}, 0.5f)
        ->SetLoops(-1, LoopType::Yoyo);
}

} // namespace bd
