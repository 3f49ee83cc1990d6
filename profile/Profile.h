#pragma once

#include "duel/SpellLevels.h"
#include "net/Letter.h"
#include "profile/FileTime.h"
#include "profile/PushData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bd {

class ByteReader;
class ByteWriter;

// The social network of the player's login; the values are stored.
enum class SOCIAL_TYPE : int32_t { FB = 0, VK = 1, STEAM = 2 };
// "FB", "VK" or "STEAM"; a value outside them as its number.
std::string SocialTypeName(SOCIAL_TYPE type);

// The keys friends sent to open one star-blocked level. Slots fill from the front.
class LevelKeys final {
public:
    static constexpr int MAX_KEY_COUNT = 3;
    // Format version of the stored list.
    static constexpr int32_t VERSION = 1000;

    LevelKeys() = default;
    explicit LevelKeys(int32_t level) : levelNum(level) {}

    // False when `socialId` is held already or every slot is full; else fills the first empty slot.
    bool Add(const std::string& socialId, const std::string& name);
    // Filled slots before the first empty one.
    int Count() const;
    // Clears every `added` flag.
    void Reset();
    std::string ToString() const;
    // Level, count, the ids, then the names.
    void SaveTo(ByteWriter& writer) const;
    // False when the stream ends early or the count is above MAX_KEY_COUNT.
    bool ReadFrom(ByteReader& reader);

    int32_t levelNum = 0;
    std::array<std::string, MAX_KEY_COUNT> socialIds;
    std::array<std::string, MAX_KEY_COUNT> names;
    // Keys added in this run; not stored.
    std::array<bool, MAX_KEY_COUNT> added{};
};

// The player's persistent record. Exactly one profile is current; every subsystem reads and changes it
// through Profile::current. A new profile holds the values below.
class Profile final {
public:
    // A current level and whether it was started.
    struct LevelPointer {
        int32_t cur_level = 0;
        bool cur_level_played = false;
        int32_t GetLastPlayedLevel() const { return cur_level - 1 + (cur_level_played ? 1 : 0); }
    };

    // The current profile; none before the profile manager is made.
    static std::shared_ptr<Profile> current;

    // "_1" or "_2" for the current profile's split group 1 or 2, else "".
    static std::string GetSplitGroup();

    int32_t GetLastPlayedLevel() const { return cur_level - 1 + (cur_level_played ? 1 : 0); }

    // Bonuses held of kind `b` (0 to 10).
    int32_t GetBonuses(int b) const;
    void SetBonuses(int b, int32_t count);
    int32_t GetBonusesSum() const;

    // Best score and crystals of a common level; other levels read 0 and ignore writes.
    int32_t GetLevelScore(int levelNum) const;
    void SetLevelScore(int levelNum, int32_t scores);
    int32_t GetLevelCrystals(int levelNum) const;
    void SetLevelCrystals(int levelNum, int32_t money);
    // Steps of a completed common or special level; 0 when not completed.
    int32_t GetLevelSteps(int levelNum) const;
    void SetLevelSteps(int levelNum, int32_t steps);
    // The current level of the map `relevantLevel` belongs to.
    int32_t GetCurrentLevelForLevel(int relevantLevel);
    int32_t GetScoresSum() const;

    bool IsAdditioanlLevelComplete(int addLevelNum) const;
    void SetAdditionalLevelComplete(int addLevelNum);
    bool GetPassForLevel(int levelNum) const;
    void SetNewCurrentLevel(int level);
    bool IsReplayOldLevels(int level) const;

    bool IsRocketBuyed(const std::string& rocketName) const;
    // The chosen launcher skin when it is bought; empty for the standard launcher.
    std::string GetCurRocket() const;

    // Keys held for the current profile's current level; the argument is not consulted.
    int GetLevelKeyes(int cur_level) const;
    // The keys record of `level`, or null.
    LevelKeys* GetKeys(int level);
    // Adds a key to the record of the current level, making the record when there is none.
    bool AddKey(const std::string& fbId, const std::string& name);
    std::string KeysToString() const;

    std::string name = "Player";
    // The highest common level open to the player.
    int32_t cur_level = 1;
    bool cur_level_played = false;
    bool intro_showed = false;
    // The player used the launcher's swap.
    bool swap_used = false;
    // The current special level and whether it was started.
    LevelPointer christmasLevels;
    // Steps per special level, by local number.
    std::vector<int32_t> christmasLevelSteps;
    // Bit n - 1 is set when additional level n is complete.
    int32_t addLevelsMask = 0;
    int32_t crystals = 0;
    int32_t goldMoney = 0;
    // When the lives are full again.
    Timestamp lastTime = FileTime::Now();
    SpellLevels currentShopUpgrades;
    // Per common level: best score, crystals earned, steps of the completion (0: not completed).
    std::vector<int32_t> levelScores;
    std::vector<int32_t> levelMoney;
    std::vector<int32_t> levelSteps;
    // Numbers of the levels whose star block was lifted.
    std::vector<int> levelPasses;
    // Count held of each bonus kind, by the kind's value.
    std::vector<int32_t> bonuses;
    // Bit (tutorial id AND 31) is set when that tutorial was shown.
    int32_t tutorShowedMask = 0;
    // The achievements' states in their text form.
    std::string achiev_states;
    // Completed currency purchases.
    float resCounter = 0;
    bool extendedLife = false;
    bool extendedNetLife = false;
    // Payer-segment flag.
    bool isCowboy = false;
    int32_t lastMsgVersion = 0;
    // The selected launcher and the bought ones, each followed by ",".
    std::string curRocket;
    std::string rockets;
    // Split-test id (11 digits once drawn) and group (1, 2, or 0 for none).
    std::string splitId;
    int32_t splitGroup = 0;
    // The push token last handed to the server.
    std::string token;
    bool isTokenized = false;
    // The player declined the game-services login.
    bool noGpgs = false;
    // The current sale action and its end.
    int32_t saleId = 1;
    Timestamp saleEndTime = FileTime::Now();
    // Never ask for a rating again.
    bool disableAskLike = false;
    // Network games: avatar, rating, score, and when their lives are full again.
    int32_t avatarId = 0;
    int32_t rating = 1;
    int32_t netScore = 0;
    Timestamp netLastTime = FileTime::Now();
    // The game server's user id; 0 for none.
    int64_t userId = 0;
    std::string socialId;
    bool socialAutologin = false;
    SOCIAL_TYPE socialType = SOCIAL_TYPE::FB;
    // Losses of levels not yet completed.
    int32_t failCounter = 0;
    // One version byte per downloaded level-parameter file, level blob, launcher level and network level.
    std::vector<uint8_t> levelParamsVersion;
    std::vector<uint8_t> lbLevelVersion;
    std::vector<uint8_t> rocketLevelVersion;
    std::vector<uint8_t> multiplayerVersion;
    // Version of the downloaded game parameters.
    int gameParamsVersion = 0;
    std::vector<Letter> letters;
    std::vector<LevelKeys> levelKeys;
    std::vector<PushData> pushList;
    // Changes to money and bonuses.
    int32_t goldCounter = 0;
    // The last rewarded video from the shop, the videos of the period, the last one for a life.
    Timestamp videoBannerTimer = FileTime::Now() - std::chrono::minutes(120);
    int32_t videoCounter = 0;
    Timestamp videoBannerTimerNoLife = FileTime::Now() - std::chrono::minutes(10);
};

} // namespace bd
