#pragma once

#include "net/CommandProcessor.h"

#include <cstdint>
#include <string>
#include <utility>

namespace bd {

enum class SOCIAL_TYPE : int32_t;

// A friend, a network-game opponent or a record holder.
class EnemyInfo final {
public:
    EnemyInfo() = default;
    EnemyInfo(std::string socialId_, int32_t level_) : socialId(std::move(socialId_)), level(level_) {}
    EnemyInfo(std::string name_, int32_t rating_, int32_t score_)
        : name(std::move(name_)), rating(rating_), score(score_) {}
    EnemyInfo(std::string socialId_, std::string name_, int32_t rating_, int32_t score_)
        : socialId(std::move(socialId_)), name(std::move(name_)), rating(rating_), score(score_) {}
    EnemyInfo(std::string socialId_, std::string name_, int32_t rating_, int32_t score_, int32_t level_,
              int32_t step_)
        : EnemyInfo(std::move(socialId_), std::move(name_), rating_, score_) {
        level = level_;
        step = step_;
    }
    EnemyInfo(std::string socialId_, std::string name_, int32_t rating_, int32_t score_, int32_t level_,
              int32_t step_, int32_t allStars_)
        : EnemyInfo(std::move(socialId_), std::move(name_), rating_, score_, level_, step_) {
        allStars = allStars_;
    }

    // "EnemyInfo[name=…;socialId=…;score=…;level=…;step=…;rating=…]".
    std::string ToString() const;

    std::string socialId;
    std::string name;
    int32_t rating = 0;
    // The network score, or the score of a level record.
    int32_t score = 0;
    // A server bot's difficulty.
    int32_t difficulty = 5;
    // Chosen in a list window.
    bool select = false;
    int32_t star = 0;
    // Steps of a level record.
    int32_t step = 0;
    // The player's current level.
    int32_t level = 0;
    int32_t allStars = 0;
    // What the player already sent this friend.
    bool sendedLive = false;
    bool sendedGold = false;
    bool sendedKeyRequest = false;
    bool sendedLiveRequest = false;
    bool sendedCrystalls = false;
    std::string vkPhotoUrl;
    // Position in a list.
    int32_t index = 0;
    // The letter kind chosen for this friend; 0 for none.
    CommandProcessor::LETTER_TYPE type{};
    std::string lastName;
    // The server user id.
    int64_t userId = 0;
    // Network-duel lives, now and before.
    int32_t lifeCount = 0;
    int32_t oldLifeCount = 0;
    SOCIAL_TYPE socialType{};
};

} // namespace bd
