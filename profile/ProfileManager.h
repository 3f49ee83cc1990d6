#pragma once

#include "net/Letter.h"
#include "profile/FileTime.h"
#include "profile/Profile.h"
#include "profile/PushData.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

// Keeps the one player profile in the settings store, one key per field. Made once by the game manager's
// start-up. A save sets every key and commits the store once, so the stored profile is always one whole
// snapshot.
class ProfileManager final {
public:
    // Format version of the stored record lists.
    static constexpr int32_t RECORD_LIST_VERSION = 1000;
    // The start gold is read from the default tables with this bound.
    static constexpr int32_t START_GOLD_MAX = 1000;
    // Stored current levels from this on are out of range.
    static constexpr int32_t CUR_LEVEL_LIMIT = 21001;
    // A damaged stored value is kept under this prefix and its key.
    static constexpr const char* DAMAGED_PREFIX = "Damaged";
    // Stored lists longer than this and texts longer than these are damage.
    static constexpr size_t LIST_SIZE_LIMIT = 32768;
    static constexpr size_t NAME_SIZE_LIMIT = 256;
    static constexpr size_t TEXT_SIZE_LIMIT = 65536;

    // The highest values loading accepts: the last level (the current level may be one past it, a
    // finished game), the top spell and health upgrade levels, the number of avatars. Taken from the
    // levels, upgrade and avatar tables; a table that cannot be read leaves its bound open.
    struct Limits {
        int32_t lastLevel = CUR_LEVEL_LIMIT - 2;
        int32_t maxSpellLevel = std::numeric_limits<int32_t>::max();
        int32_t maxHealthLevel = std::numeric_limits<int32_t>::max();
        int32_t avatarCount = std::numeric_limits<int32_t>::max();
    };
    static Limits CurrentLimits();

    // Text keys of the notices the main menu shows once, in a message box: the progress was reset
    // after the store was damaged, or it is kept in memory only as the data folder cannot be used.
    static constexpr const char* kNoticeReset = "PROGRESS_RESET";
    static constexpr const char* kNoticeNotKept = "PROGRESS_NOT_KEPT";
    static inline std::string startNotice;

    // Loads the stored profile and makes it current; the current profile gets its level-pass array.
    ProfileManager();
    ProfileManager(const ProfileManager&) = delete;
    ProfileManager& operator=(const ProfileManager&) = delete;

    // Loads the stored profile and makes it current. A store holding none of the profile's keys is a first
    // start: the profile is reset, stored at once, and isFirstRun is set (and startNotice when the store
    // had been damaged). Each value is checked against its kind and bounds; one that fails is copied
    // under "Damaged" + key and loads as its default, with one warning.
    void LoadProfile();
    // Makes `p` current, telling the game manager when it is another profile; a zero lives timer becomes now.
    static void SetProfile(std::shared_ptr<Profile> p);
    // Stores the current profile when there is one: every key, then one commit.
    void SaveProfile();
    // Makes a new profile current with the start gold; stores nothing.
    static void InitProfile();
    // Makes a new profile current, keeping the timers, content versions and segment data of the old one,
    // and stores it.
    void ResetProfile();
    // Normalises the special-level pointer.
    static void ChristmassCheck(Profile& profile);
    // The value of decimal text; 0 for empty or unparseable text.
    static int64_t ParseLong(std::string_view s);
    // A stored lives timer. Text that is empty, unparseable, not above 0 or not below the last
    // representable moment gives now on a first start, else now plus the time to restore every life.
    static Timestamp ParseLastTime(std::string_view time, bool firstStart, bool netTime);
    static void DeleteKey(std::string_view key);
    // Removes the profile's progress keys and commits; launchers, the segment flag and the video timers
    // stay.
    void ClearPrefs();

    // Loading had to reset the profile; the main menu clears it.
    static inline bool isFirstRun = false;

    // Each profile key in load order.
    static std::span<const char* const> Keys();
    // The keys ClearPrefs removes, in order.
    static std::span<const char* const> ClearedKeys();

    // Codecs. Integer arrays: 4 bytes little-endian per element, then Base64; "" for none.
    static std::string CodeArray(std::span<const int32_t> values);
    static std::string CodeArray(std::span<const uint8_t> bytes);
    // Empty for empty text and for text that cannot be decoded.
    static std::vector<int32_t> DecodeArray(std::string_view text);
    static std::optional<std::vector<int32_t>> TryDecodeArray(std::string_view text);
    static std::optional<std::vector<uint8_t>> TryDecodeBytes(std::string_view text);
    static std::vector<uint8_t> ConvertToBytes(std::span<const int32_t> values);
    // Empty when the byte count is not a multiple of 4.
    static std::vector<int32_t> ConvertToInts(std::span<const uint8_t> bytes);

    // Record lists: version, count, the records, then Base64. Parsing gives an empty list for text that
    // is empty or cannot be read; the Try forms give none for text that cannot be read.
    static std::string GetLettersString(const std::vector<Letter>& letters);
    static std::vector<Letter> ParseLetters(std::string_view text);
    static std::optional<std::vector<Letter>> TryParseLetters(std::string_view text);
    static std::string GetKeysString(const std::vector<LevelKeys>& keys);
    static std::vector<LevelKeys> ParseKeys(std::string_view text);
    static std::optional<std::vector<LevelKeys>> TryParseKeys(std::string_view text);
    static std::string GetPushString(const std::vector<PushData>& pushs);
    static std::vector<PushData> ParsePushs(std::string_view text);
    static std::optional<std::vector<PushData>> TryParsePushs(std::string_view text);

private:
    std::shared_ptr<Profile> Load();
};

} // namespace bd
