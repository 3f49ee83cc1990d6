/*
 * Holds the in-memory side of the player's record: level results, bonuses, special-level progress,
 * bought launchers and friends' keys. The level methods ask SpecialLevels which map a global level
 * number belongs to, then use that map's array, pointer or bit mask. The arrays grow on writing
 * and read as 0 past their end, so a new profile can start with empty ones. Changes stay in memory
 * until ProfileManager saves the current profile, while LevelKeys also turns itself into bytes and
 * back.
 */
#include "profile/Profile.h"

#include "engine/log/Log.h"
#include "map/world/SpecialLevels.h"
#include "profile/BONUS.h"
#include "profile/ByteStream.h"

#include <algorithm>
#include <numeric>

namespace bd {

std::shared_ptr<Profile> Profile::current;

std::string SocialTypeName(SOCIAL_TYPE type) {
    switch (type) {
    case SOCIAL_TYPE::FB:
        return "FB";
    case SOCIAL_TYPE::VK:
        return "VK";
    case SOCIAL_TYPE::STEAM:
        return "STEAM";
    }
    return std::to_string(static_cast<int>(type));
}

namespace {

// The array entry of a level; none for a negative index.
int32_t Read(const std::vector<int32_t>& values, int index) {
    // An index past the end is an ordinary case: the array reaches only as far as the highest
    // entry written or loaded, and a level without a record reads as 0.
    if (index < 0 || static_cast<size_t>(index) >= values.size()) return 0;
    return values[static_cast<size_t>(index)];
}

// Grows the array to index + 1 entries when it is too short, filling the gap with zeros. Writing
// entry 5 of an empty array leaves six entries, with 0 to 4 holding 0.
void Write(std::vector<int32_t>& values, int index, int32_t value) {
    if (index < 0) return;
    if (static_cast<size_t>(index) >= values.size()) values.resize(static_cast<size_t>(index) + 1);
    values[static_cast<size_t>(index)] = value;
}

// The special levels' steps are indexed by local number, so a global number has to pass through
// here before Read or Write.
int SpecialIndex(int levelNum) {
    return SpecialLevels::ConvertToLocalLevelNumber(levelNum);
}

// The mask bit of an additional level, logging a number the mask cannot hold.
uint32_t AdditionalBit(int addLevelNum) {
    // The AND below keeps the shift count within 0 to 31, because shifting a 32-bit value by 32 or
    // more is undefined. Local number 3 shifts by 2 and gives the mask value 4.
    const int local = SpecialLevels::ConvertToLocalLevelNumber(addLevelNum);
    if (local > 32) Log::Error("Unsupported additional level: " + std::to_string(local));
    return 1u << (static_cast<uint32_t>(local - 1) & 31u);
}

} // namespace

// --- LevelKeys

bool LevelKeys::Add(const std::string& socialId, const std::string& name) {
    // An empty id would read as an empty slot.
    if (socialId.empty()) return false;
    // Slots fill without gaps, so the first empty one ends the search: no later slot can hold the
    // same id.
    for (int i = 0; i < MAX_KEY_COUNT; ++i) {
        if (socialIds[i] == socialId) return false;
        if (socialIds[i].empty()) {
            socialIds[i] = socialId;
            names[i] = name;
            added[i] = true;
            return true;
        }
    }
    return false;
}

int LevelKeys::Count() const {
    int n = 0;
    // The bound is tested before the slot is read, so a full record stops at MAX_KEY_COUNT instead
    // of reading past the array.
    while (n < MAX_KEY_COUNT && !socialIds[n].empty())
        ++n;
    return n;
}

void LevelKeys::Reset() {
    added.fill(false);
}

std::string LevelKeys::ToString() const {
    std::string s = "LevelKeys[level=" + std::to_string(levelNum);
    for (int i = 0; i < MAX_KEY_COUNT; ++i)
        if (!socialIds[i].empty()) s += ",socialId=" + socialIds[i] + "," + names[i];
    return s + "]";
}

void LevelKeys::SaveTo(ByteWriter& writer) const {
    // Only the filled slots are written, and the `added` flags are left out. ReadFrom has to take
    // the parts in this same order.
    const int n = Count();
    writer.WriteInt32(levelNum);
    writer.WriteInt32(n);
    for (int i = 0; i < n; ++i)
        writer.WriteString(socialIds[i]);
    for (int i = 0; i < n; ++i)
        writer.WriteString(names[i]);
}

// A false result can leave the record partly overwritten, as levelNum and the slots are filled
// while reading; the caller should then drop it.
bool LevelKeys::ReadFrom(ByteReader& reader) {
    int32_t n = 0;
    if (!reader.ReadInt32(levelNum) || !reader.ReadInt32(n)) return false;
    // Refused before the loops, which would otherwise index past the fixed arrays.
    if (n > MAX_KEY_COUNT) return false;
    // The object may hold earlier keys. Slots beyond the new count must become empty, or Count
    // would include the old ones.
    socialIds = {};
    names = {};
    added = {};
    for (int i = 0; i < n; ++i)
        if (!reader.ReadString(socialIds[i])) return false;
    for (int i = 0; i < n; ++i)
        if (!reader.ReadString(names[i])) return false;
    return true;
}

// --- Profile

std::string Profile::GetSplitGroup() {
    if (!current) return "";
    if (current->splitGroup == 1) return "_1";
    if (current->splitGroup == 2) return "_2";
    return "";
}

int32_t Profile::GetBonuses(int b) const {
    return Read(bonuses, b);
}

void Profile::SetBonuses(int b, int32_t count) {
    if (b < 0 || b >= static_cast<int>(BONUS::COUNT)) return;
    // A list loaded from the store can be shorter than the number of kinds. It is widened to all
    // kinds at once, keeping the counts held and adding zeros.
    if (bonuses.size() <= static_cast<size_t>(b)) bonuses.resize(static_cast<size_t>(BONUS::COUNT));
    bonuses[static_cast<size_t>(b)] = count;
}

int32_t Profile::GetBonusesSum() const {
    return std::accumulate(bonuses.begin(), bonuses.end(), int32_t{0});
}

int32_t Profile::GetLevelScore(int levelNum) const {
    return SpecialLevels::IsCommonLevel(levelNum) ? Read(levelScores, levelNum) : 0;
}

void Profile::SetLevelScore(int levelNum, int32_t scores) {
    if (SpecialLevels::IsCommonLevel(levelNum)) Write(levelScores, levelNum, scores);
}

int32_t Profile::GetLevelCrystals(int levelNum) const {
    return SpecialLevels::IsCommonLevel(levelNum) ? Read(levelMoney, levelNum) : 0;
}

void Profile::SetLevelCrystals(int levelNum, int32_t money) {
    if (SpecialLevels::IsCommonLevel(levelNum)) Write(levelMoney, levelNum, money);
}

int32_t Profile::GetLevelSteps(int levelNum) const {
    if (SpecialLevels::IsCommonLevel(levelNum)) return Read(levelSteps, levelNum);
    if (SpecialLevels::IsSpecial(levelNum)) return Read(christmasLevelSteps, SpecialIndex(levelNum));
    return 0;
}

// A number that is neither common nor special is ignored; additional levels record completion in
// addLevelsMask instead.
void Profile::SetLevelSteps(int levelNum, int32_t steps) {
    if (SpecialLevels::IsCommonLevel(levelNum))
        Write(levelSteps, levelNum, steps);
    else if (SpecialLevels::IsSpecial(levelNum))
        Write(christmasLevelSteps, SpecialIndex(levelNum), steps);
}

// Not const, because asking about a special level may first set the pointer. A number of neither
// map comes back unchanged, so it counts as its own current level.
int32_t Profile::GetCurrentLevelForLevel(int relevantLevel) {
    if (SpecialLevels::IsCommonLevel(relevantLevel)) return cur_level;
    if (SpecialLevels::IsSpecial(relevantLevel)) {
        // The pointer starts at the first special level.
        if (!SpecialLevels::IsSpecial(christmasLevels.cur_level)) christmasLevels.cur_level = 10011;
        return christmasLevels.cur_level;
    }
    return relevantLevel;
}

int32_t Profile::GetScoresSum() const {
    return std::accumulate(levelScores.begin(), levelScores.end(), int32_t{0});
}

bool Profile::IsAdditioanlLevelComplete(int addLevelNum) const {
    return (static_cast<uint32_t>(addLevelsMask) & AdditionalBit(addLevelNum)) != 0;
}

void Profile::SetAdditionalLevelComplete(int addLevelNum) {
    // The OR is done on unsigned values so that level 32, whose bit is the sign bit, is treated
    // like the others.
    addLevelsMask = static_cast<int32_t>(static_cast<uint32_t>(addLevelsMask) | AdditionalBit(addLevelNum));
}

bool Profile::GetPassForLevel(int levelNum) const {
    return std::find(levelPasses.begin(), levelPasses.end(), levelNum) != levelPasses.end();
}

// Clearing the started flag keeps GetLastPlayedLevel right: after a move to level 7 it gives 6,
// and 7 once that level is started. Additional levels have no pointer and change nothing.
void Profile::SetNewCurrentLevel(int level) {
    if (SpecialLevels::IsCommonLevel(level)) {
        cur_level = level;
        cur_level_played = false;
    } else if (SpecialLevels::IsSpecial(level)) {
        christmasLevels.cur_level = level;
        christmasLevels.cur_level_played = false;
    }
}

// The comparison is strict, so the current level itself is no replay. Additional levels can be
// finished in any order, so their completion bit decides.
bool Profile::IsReplayOldLevels(int level) const {
    if (SpecialLevels::IsCommonLevel(level)) return level < cur_level;
    if (SpecialLevels::IsSpecial(level)) return level < christmasLevels.cur_level;
    if (SpecialLevels::IsAdditional(level)) return IsAdditioanlLevelComplete(level);
    return false;
}

// Bought launchers are matched as substrings of the comma-terminated list; the standard launcher's empty
// name is always held.
bool Profile::IsRocketBuyed(const std::string& rocketName) const {
    return rockets.find(rocketName) != std::string::npos;
}

// The choice is checked against the bought list at each call; a skin missing there yields the
// standard launcher while curRocket keeps its value.
std::string Profile::GetCurRocket() const {
    return IsRocketBuyed(curRocket) ? curRocket : std::string();
}

int Profile::GetLevelKeyes(int /*cur_level*/) const {
    if (!current) return 0;
    for (const LevelKeys& k : current->levelKeys)
        if (k.levelNum == current->cur_level) return k.Count();
    return 0;
}

// The pointer leads into the levelKeys vector, so it must not be kept across a change to that
// vector, such as AddKey making a record.
LevelKeys* Profile::GetKeys(int level) {
    for (LevelKeys& k : levelKeys)
        if (k.levelNum == level) return &k;
    return nullptr;
}

bool Profile::AddKey(const std::string& fbId, const std::string& name) {
    LevelKeys* keys = GetKeys(cur_level);
    if (!keys) keys = &levelKeys.emplace_back(cur_level);
    return keys->Add(fbId, name);
}

// Level 12 with one key of id "a" and name "b" gives "12:a;b;_".
std::string Profile::KeysToString() const {
    std::string s;
    for (const LevelKeys& k : levelKeys) {
        s += std::to_string(k.levelNum) + ":";
        for (int i = 0; i < k.Count(); ++i)
            s += k.socialIds[i] + ";" + k.names[i] + ";";
        s += "_";
    }
    return s;
}

} // namespace bd
