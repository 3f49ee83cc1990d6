/*
 * Moves the player's record between the Prefs store and Profile::current. Constructing the manager
 * loads it: a store without any profile key gets a new, saved profile, and otherwise the checked
 * readers below fill one, replacing refused values with defaults and keeping the old ones under
 * "Damaged" keys. SetProfile is where the current profile is exchanged and GameManager told of it.
 * Load and SaveProfile must agree on key names and value kinds, and a new key belongs in kKeys as
 * well.
 */
#include "profile/ProfileManager.h"

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "level/AvatarsDB.h"
#include "level/LevelsDB.h"
#include "map/world/SpecialLevels.h"
#include "profile/ByteStream.h"
#include "profile/shop/ShopDB.h"
#include "profile/shop/UpgradesDB.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

namespace bd {

namespace {

// A single one of these in the store makes LoadProfile load rather than start anew. The size is
// written out, so it has to change with the list: with too few names the last entries would be
// null pointers, which the loop in LoadProfile would hand to Prefs.
constexpr std::array<const char*, 61> kKeys = {
    "Name",
    "CurLevelPlayed",
    "SwapUsed",
    "IntroShowed",
    "TutorMask",
    "CurLevel",
    "DontAskLike",
    "Achieves",
    "Crms2014CurLevel",
    "Crms2014CurLevelPlayed",
    "UpgAttack",
    "UpgPower",
    "UpgLife",
    "UpgShield",
    "UpgReflect",
    "UpgUlmaHealth",
    "Crystals",
    "Gold",
    "ResCount",
    "GoldCounter",
    "ExtLifes",
    "ExtNetLifes",
    "PlaneFix",
    "LastServerMsg",
    "CurRocket",
    "Rockets",
    "SplitId",
    "SplitGroup",
    "Token",
    "Tokenized",
    "VideoCounter",
    "NOT_GPGS",
    "GpgsId",
    "VideoTimerNotLife",
    "GpgsIdEndTime",
    "VideoTimer",
    "LastTime",
    "NetLastTime",
    "LevelScores",
    "LevelMoney",
    "LevelSteps",
    "SpecLevelSteps",
    "AddLevelsMask",
    "LevelPasses",
    "Bonuses",
    "Letters",
    "Keys",
    "Pushs",
    "AvatarID",
    "Rating",
    "NetScore",
    "UserID",
    "SocialID",
    "SocialWasLogged",
    "SocialType",
    "FailCounter",
    "LevelVersions",
    "LbLevelVersions",
    "multiplayerVersions",
    "rocketVersions",
    "GameVersion",
};

// The keys ClearPrefs deletes. It is a subset of kKeys: the launcher, sale and video keys, for
// example, stay, and any that remain still count as a stored profile for LoadProfile.
constexpr std::array<const char*, 46> kClearedKeys = {
    "Name",
    "CurLevel",
    "DontAskLike",
    "CurLevelPlayed",
    "Crms2014CurLevel",
    "Crms2014CurLevelPlayed",
    "SwapUsed",
    "IntroShowed",
    "Achieves",
    "UpgAttack",
    "UpgPower",
    "UpgLife",
    "UpgShield",
    "UpgReflect",
    "UpgUlmaHealth",
    "Crystals",
    "LevelScores",
    "LevelMoney",
    "LevelSteps",
    "SpecLevelSteps",
    "LevelPasses",
    "Bonuses",
    "Gold",
    "GoldCounter",
    "ExtLifes",
    "ExtNetLifes",
    "ResCount",
    "LastTime",
    "Letters",
    "Keys",
    "TutorMask",
    "Pushs",
    "SplitId",
    "SplitGroup",
    "Token",
    "Tokenized",
    "AvatarID",
    "Rating",
    "NetScore",
    "UserID",
    "SocialID",
    "SocialWasLogged",
    "SocialType",
    "FailCounter",
    "LevelVersions",
    "GameVersion",
};

// The lowest number ChristmassCheck accepts for the special-level pointer. A missing key loads as
// -1, which lies below it and is therefore replaced.
const int32_t kFirstSpecialLevel = SpecialLevels::specialLevelsOffset + SpecialLevels::specialLevelsMinus + 1;

int Flag(bool v) {
    return v ? 1 : 0;
}

// Eleven decimal digits, drawn from the system's entropy so that no two installations share one.
std::string DrawSplitId() {
    std::random_device rd;
    // Two 32-bit draws form one 64-bit number. Its remainder is 0 to 89,999,999,999, and adding
    // 10,000,000,000 gives 10,000,000,000 to 99,999,999,999, so the text has eleven digits and no
    // leading zero.
    const uint64_t n = ((static_cast<uint64_t>(rd()) << 32) | rd()) % 90'000'000'000ull;
    return std::to_string(10'000'000'000ull + n);
}

// The text a stored integer key holds, for a warning.
std::string StoredText(const char* key) {
    if (!Prefs::HasKey(key)) return "(missing)";
    // The lowest int serves as the default that marks "no integer here"; when it comes back, the
    // key is read as text instead.
    constexpr int kNone = std::numeric_limits<int>::min();
    const int v = Prefs::GetInt(key, kNone);
    if (v != kNone) return std::to_string(v);
    return "\"" + Prefs::GetString(key, "(unreadable)") + "\"";
}

// The stored value as text, for its "Damaged" copy.
std::string ValueText(const PrefValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return std::to_string(*f);
    // Cut to the limit, so that an overlong value is not copied whole into a second key.
    if (auto* s = std::get_if<std::string>(&v)) return s->substr(0, ProfileManager::TEXT_SIZE_LIMIT);
    // std::get throws when the value holds another alternative, so a further kind added to
    // PrefValue needs its own line above.
    return "(unreadable: " + std::get<PrefUnreadable>(v).why + ")";
}

// Keeps the stored value of `key` under "Damaged" + key, committed with the next save, which overwrites
// the key; `quiet` leaves the warning to the caller.
void KeepDamaged(const char* key, const std::string& problem, const std::string& loadsAs,
                 bool quiet = false) {
    const std::string copy = std::string(ProfileManager::DAMAGED_PREFIX) + key;
    const PrefValue* v = Prefs::Peek(key);
    // A missing key is no damage and leaves nothing to copy.
    if (!v) return;
    if (!quiet)
        Log::Warning("Profile: \"" + std::string(key) + "\" " + problem + "; it loads as " + loadsAs +
                     " and its value is kept under \"" + copy + "\"");
    // There is one copy per key: a later damaged value of the same key replaces the earlier copy.
    Prefs::SetString(copy, ValueText(*v));
}

// The stored integer bounds, beside the reader. Keys not listed take any integer.
enum class Cap { Int32, LastLevel, SpellLevel, HealthLevel, Avatar };
// The upper bound is a Cap and not a number because some limits come from databases loaded at run
// time, while the table below is fixed at compile time. Highest joins the two.
struct IntBound {
    const char* key;
    int32_t lowest;
    Cap highest;
};
// Both ends are inclusive. CurLevel starts at 1, so a stored 0 is refused and reaches Load as its
// default of -1, the mark for rebuilding the level.
constexpr IntBound kIntBounds[] = {
    {"Gold", 0, Cap::Int32},
    {"Crystals", 0, Cap::Int32},
    {"GoldCounter", 0, Cap::Int32},
    {"CurLevel", 1, Cap::LastLevel},
    {"UpgAttack", 0, Cap::SpellLevel},
    {"UpgPower", 0, Cap::SpellLevel},
    {"UpgLife", 0, Cap::SpellLevel},
    {"UpgShield", 0, Cap::SpellLevel},
    {"UpgReflect", 0, Cap::SpellLevel},
    {"UpgUlmaHealth", 0, Cap::HealthLevel},
    {"AvatarID", 0, Cap::Avatar},
    {"FailCounter", 0, Cap::Int32},
    {"VideoCounter", 0, Cap::Int32},
};

int32_t Highest(Cap cap, const ProfileManager::Limits& lim) {
    switch (cap) {
    case Cap::LastLevel:
        // The current level of a finished game is one past the last.
        return lim.lastLevel + 1;
    case Cap::SpellLevel:
        return lim.maxSpellLevel;
    case Cap::HealthLevel:
        return lim.maxHealthLevel;
    case Cap::Avatar:
        // Avatars are numbered from 0: with 12 of them the highest valid id is 11.
        return lim.avatarCount - 1;
    case Cap::Int32:
        break;
    }
    return std::numeric_limits<int32_t>::max();
}

// A stored integer: missing gives `def`; another kind or a value outside its bounds is kept as damage.
int32_t ReadInt(const char* key, int32_t def, const ProfileManager::Limits& lim, bool quiet = false) {
    // Peek shows which kind of value is stored, so a wrong kind can be told from a missing key.
    const PrefValue* v = Prefs::Peek(key);
    if (!v) return def;
    const IntBound* bound = nullptr;
    // The string_view makes this a comparison of text; comparing the two pointers would only
    // compare addresses.
    for (const IntBound& b : kIntBounds)
        if (std::string_view(b.key) == key) bound = &b;
    // A key without an entry gets the full int32_t range, so only a value of another kind can be
    // refused for it.
    const int32_t lo = bound ? bound->lowest : std::numeric_limits<int32_t>::min();
    const int32_t hi = bound ? Highest(bound->highest, lim) : std::numeric_limits<int32_t>::max();
    if (const int32_t* i = std::get_if<int32_t>(v)) {
        // A value outside the bounds is not moved to the nearest one; the default replaces it.
        // With a last level of 100, CurLevel accepts 1 to 101, while 102 is kept as damage and
        // gives `def`.
        if (*i >= lo && *i <= hi) return *i;
        KeepDamaged(
            key, "holds " + std::to_string(*i) + ", not " + std::to_string(lo) + " to " + std::to_string(hi),
            std::to_string(def), quiet);
    } else {
        KeepDamaged(key, "holds no integer", std::to_string(def), quiet);
    }
    return def;
}

// Any integer but 0 counts as true. The default Limits are enough because no flag has an entry in
// kIntBounds, so they are not consulted.
bool ReadFlag(const char* key) {
    return ReadInt(key, 0, ProfileManager::Limits{}) != 0;
}

float ReadFloat(const char* key, float def) {
    const PrefValue* v = Prefs::Peek(key);
    if (!v) return def;
    // NaN, infinities and negative numbers fall through to the damage case, as does a negative
    // integer below. The finite test is needed because infinity would pass the sign test.
    if (const float* f = std::get_if<float>(v); f && std::isfinite(*f) && *f >= 0) return *f;
    // Whole numbers are stored as integers by other writers.
    if (const int32_t* i = std::get_if<int32_t>(v); i && *i >= 0) return static_cast<float>(*i);
    KeepDamaged(key, "holds no usable number", std::to_string(def));
    return def;
}

std::string ReadText(const char* key, const std::string& def,
                     size_t limit = ProfileManager::TEXT_SIZE_LIMIT) {
    const PrefValue* v = Prefs::Peek(key);
    if (!v) return def;
    if (const std::string* s = std::get_if<std::string>(v)) {
        // The size is in bytes. A longer text is not shortened for use: the default takes its
        // place, and only the damaged copy holds the beginning of it.
        if (s->size() <= limit) return *s;
        KeepDamaged(key, "is " + std::to_string(s->size()) + " bytes long, above " + std::to_string(limit),
                    "\"" + def + "\"");
    } else {
        KeepDamaged(key, "holds no text", "\"" + def + "\"");
    }
    return def;
}

// Reads a stored coded value; text that cannot be decoded, or a list above LIST_SIZE_LIMIT, loads as
// empty and is kept as damage.
template <class T, class Decode> T ReadCoded(const char* key, Decode decode) {
    const PrefValue* v = Prefs::Peek(key);
    if (!v) return T{};
    const std::string* text = std::get_if<std::string>(v);
    if (!text) {
        KeepDamaged(key, "holds no text", "empty");
        return T{};
    }
    // Empty text stands for an empty list and not for damage, so it returns before the decoder
    // sees it.
    if (text->empty()) return T{};
    std::optional<T> value = decode(*text);
    // Two failures are told apart: no value means the text could not be decoded, while a value may
    // still have too many entries. The move hands the list over without copying it, since
    // returning *value alone would copy.
    if (value && value->size() <= ProfileManager::LIST_SIZE_LIMIT) return std::move(*value);
    KeepDamaged(
        key, value ? "holds " + std::to_string(value->size()) + " entries" : std::string("cannot be decoded"),
        "empty");
    return T{};
}

} // namespace

// Both paths of LoadProfile end in SetProfile with a real profile, so Profile::current is set once
// the manager exists.
ProfileManager::ProfileManager() {
    LoadProfile();
}

std::span<const char* const> ProfileManager::Keys() {
    return kKeys;
}

std::span<const char* const> ProfileManager::ClearedKeys() {
    return kClearedKeys;
}

void ProfileManager::LoadProfile() {
    bool anyKey = false;
    // One key is enough to count as a profile. A store that lost some keys thus loads with
    // defaults for them and is not reset.
    for (const char* key : kKeys)
        anyKey = anyKey || Prefs::HasKey(key);
    if (!anyKey) {
        Log::Info("Profile: the store holds no profile; a new one is made");
        // A repair note together with an empty store means that progress was lost and not that the
        // game is new, so a notice is set besides the warning.
        if (const std::string note = Prefs::RepairNote(); !note.empty()) {
            Log::Warning("Profile: the progress was reset: " + note);
            startNotice = kNoticeReset;
        }
        // This also saves, so the next start finds the keys and takes the loading path.
        ResetProfile();
        isFirstRun = true;
        return;
    }
    SetProfile(Load());
}

// Builds a profile without making it current. The defaults for missing keys are not all those of a
// new Profile: the name loads as empty, and rating and saleId as 0 where a new Profile has
// "Player", 1 and 1.
std::shared_ptr<Profile> ProfileManager::Load() {
    auto p = std::make_shared<Profile>();
    // Supplies the default video and sale times, which a Profile works out from the clock when it
    // is made.
    const Profile fresh;
    const Limits lim = CurrentLimits();
    auto GetInt = [&lim](const char* key, int32_t def) { return ReadInt(key, def, lim); };

    p->name = ReadText("Name", "", NAME_SIZE_LIMIT);
    p->cur_level_played = ReadFlag("CurLevelPlayed");
    p->swap_used = ReadFlag("SwapUsed");
    p->intro_showed = ReadFlag("IntroShowed");
    p->tutorShowedMask = GetInt("TutorMask", 0);
    // The -1 marks a missing or refused level for the repair near the end of this method. That
    // step logs its own warning with the rebuilt level, so the reader stays quiet here.
    p->cur_level = ReadInt("CurLevel", -1, lim, true);
    p->disableAskLike = ReadFlag("DontAskLike");
    p->achiev_states = ReadText("Achieves", "");
    p->christmasLevels.cur_level = GetInt("Crms2014CurLevel", -1);
    p->christmasLevels.cur_level_played = ReadFlag("Crms2014CurLevelPlayed");
    SpellLevels& upg = p->currentShopUpgrades;
    upg.attackLevel = GetInt("UpgAttack", 0);
    upg.powerupLevel = GetInt("UpgPower", 0);
    upg.lifeLevel = GetInt("UpgLife", 0);
    upg.shieldLevel = GetInt("UpgShield", 0);
    upg.reflectLevel = GetInt("UpgReflect", 0);
    upg.ulmaHealthLevel = GetInt("UpgUlmaHealth", 0);
    p->crystals = GetInt("Crystals", 0);
    p->goldMoney = GetInt("Gold", 0);
    p->resCounter = ReadFloat("ResCount", 0);
    p->goldCounter = GetInt("GoldCounter", 0);
    p->extendedLife = ReadFlag("ExtLifes");
    p->extendedNetLife = ReadFlag("ExtNetLifes");
    p->isCowboy = ReadFlag("PlaneFix");
    p->lastMsgVersion = GetInt("LastServerMsg", 0);
    p->curRocket = ReadText("CurRocket", "");
    p->rockets = ReadText("Rockets", "");
    p->splitId = ReadText("SplitId", "");
    p->splitGroup = GetInt("SplitGroup", 0);
    p->token = ReadText("Token", "");
    p->isTokenized = ReadFlag("Tokenized");
    p->videoCounter = GetInt("VideoCounter", 0);
    p->noGpgs = ReadFlag("NOT_GPGS");
    p->saleId = GetInt("GpgsId", 0);
    // Warns about text that is no time before ParseLastTime replaces it without a word. Empty
    // text, the default of the two life timers, gives no warning.
    auto timer = [](const char* key, const std::string& def, bool firstStart, bool net) {
        const std::string text = ReadText(key, def);
        if (!text.empty() && !FileTime::Parse(text))
            Log::Warning("Profile: \"" + std::string(key) + "\" holds \"" + text + "\", no usable time");
        return ParseLastTime(text, firstStart, net);
    };
    p->videoBannerTimerNoLife =
        timer("VideoTimerNotLife", FileTime::ToText(fresh.videoBannerTimerNoLife), true, false);
    p->saleEndTime = timer("GpgsIdEndTime", FileTime::ToText(fresh.saleEndTime), true, false);
    p->videoBannerTimer = timer("VideoTimer", FileTime::ToText(fresh.videoBannerTimer), true, false);
    // Has to come after Gold and Crystals are read. A profile with neither counts as a first start
    // and has full lives now; any other without a usable time waits for a full refill.
    p->lastTime = timer("LastTime", "", p->goldMoney == 0 && p->crystals == 0, false);
    // NetScore is asked from the store directly because p->netScore is filled only further down.
    p->netLastTime = timer("NetLastTime", "", Prefs::GetInt("NetScore", 0) <= 0, true);
    auto ints = [](const char* key) { return ReadCoded<std::vector<int32_t>>(key, TryDecodeArray); };
    auto bytes = [](const char* key) { return ReadCoded<std::vector<uint8_t>>(key, TryDecodeBytes); };
    p->levelScores = ints("LevelScores");
    p->levelMoney = ints("LevelMoney");
    p->levelSteps = ints("LevelSteps");
    p->christmasLevelSteps = ints("SpecLevelSteps");
    p->addLevelsMask = GetInt("AddLevelsMask", 0);
    {
        std::vector<int32_t> passes = ints("LevelPasses");
        p->levelPasses.assign(passes.begin(), passes.end());
    }
    p->bonuses = ints("Bonuses");
    p->letters = ReadCoded<std::vector<Letter>>("Letters", TryParseLetters);
    p->levelKeys = ReadCoded<std::vector<LevelKeys>>("Keys", TryParseKeys);
    p->pushList = ReadCoded<std::vector<PushData>>("Pushs", TryParsePushs);
    p->avatarId = GetInt("AvatarID", 0);
    p->rating = GetInt("Rating", 0);
    p->netScore = GetInt("NetScore", 0);
    // The id has 64 bits and stored integers have 32, so it is kept as decimal text.
    p->userId = ParseLong(ReadText("UserID", ""));
    p->socialId = ReadText("SocialID", "");
    p->socialAutologin = ReadFlag("SocialWasLogged");
    p->socialType = static_cast<SOCIAL_TYPE>(GetInt("SocialType", 0));
    p->failCounter = GetInt("FailCounter", 0);
    p->levelParamsVersion = bytes("LevelVersions");
    p->lbLevelVersion = bytes("LbLevelVersions");
    p->multiplayerVersion = bytes("multiplayerVersions");
    p->rocketLevelVersion = bytes("rocketVersions");
    p->gameParamsVersion = GetInt("GameVersion", 0);

    // Must follow the reads of the special-level pointer and its steps, because it compares the
    // two and may clear the steps.
    ChristmassCheck(*p);

    if (p->cur_level < 1) {
        // The rest of the profile is good: the current level follows from the completed levels.
        int32_t highest = 0;
        // Entry 0 is skipped, as a current level is at least 1, and the search stops before the
        // special levels' offset. Steps of 0, 12, 9, 0, 15 make 4 the highest completed level
        // despite the gap at 3, so the current level becomes 5. With no completed level it becomes
        // 1.
        for (size_t i = 1;
             i < p->levelSteps.size() && i < static_cast<size_t>(SpecialLevels::specialLevelsOffset); ++i)
            if (p->levelSteps[i] != 0) highest = static_cast<int32_t>(i);
        p->cur_level = highest + 1;
        // The store still holds the refused value at this point, so StoredText can quote it; the
        // next SaveProfile overwrites it.
        Log::Warning(
            "Profile: \"CurLevel\" holds " + StoredText("CurLevel") + ", not 1 to " +
            std::to_string(lim.lastLevel + 1) + "; the current level becomes " +
            std::to_string(p->cur_level) +
            (Prefs::HasKey("CurLevel") ? std::string("; its value is kept under \"DamagedCurLevel\"") : ""));
    }
    return p;
}

// A database that cannot be loaded or is empty leaves the default from Limits in place. Taking a
// size of 0 from it would refuse good values: zero avatars would make the highest valid id -1.
ProfileManager::Limits ProfileManager::CurrentLimits() {
    Limits lim;
    if (const LevelsDB* levels = Resources::LoadAsset<LevelsDB>("LevelsDB");
        levels && levels->levelsCount > 0)
        lim.lastLevel = levels->levelsCount;
    const GameManager* gm = GameManager::instance.get();
    // The table GameManager holds is preferred. The profile may be loaded while there is no
    // GameManager or it has no table, and then the asset is loaded directly.
    const UpgradesDB* upgrades = gm && gm->upgradesDB ? gm->upgradesDB.get() : nullptr;
    if (!upgrades) upgrades = Resources::LoadAsset<UpgradesDB>("shop/UpgradesDB");
    if (upgrades && !upgrades->upgradeGroups.empty()) {
        // Starts from 0 so that the limits come from the groups alone; the defaults would
        // otherwise win over smaller values in the table. The largest level of any group becomes
        // the bound.
        lim.maxSpellLevel = lim.maxHealthLevel = 0;
        for (const UpgradesDB::UpgradeGroup& g : upgrades->upgradeGroups) {
            lim.maxSpellLevel = std::max(lim.maxSpellLevel, g.maxSpellsLevel);
            lim.maxHealthLevel = std::max(lim.maxHealthLevel, g.maxHealthLevel);
        }
    }
    if (const AvatarsDB* avatars = Resources::LoadAsset<AvatarsDB>("AvatarsDB");
        avatars && !avatars->avatars.empty())
        lim.avatarCount = static_cast<int32_t>(avatars->avatars.size());
    return lim;
}

// Null is accepted and leaves no current profile. Passing the profile that is already current is
// not reported as a change.
void ProfileManager::SetProfile(std::shared_ptr<Profile> p) {
    if (p) {
        const Timestamp now = FileTime::Now();
        // An unset time becomes now, which means that the lives are full.
        if (p->lastTime == Timestamp{}) p->lastTime = now;
        if (p->netLastTime == Timestamp{}) p->netLastTime = now;
    }
    // Compared before the move below, which leaves `p` empty.
    const bool changed = p != Profile::current;
    Profile::current = std::move(p);
    // Called last, so that code reacting to the change already finds the new profile in
    // Profile::current.
    if (changed) GameManager::OnCurrentProfileChanged();
}

// Does nothing without a current profile. The values are handed to Prefs one by one and committed
// together at the end, so a new field needs its line before that last call and a matching read in
// Load.
void ProfileManager::SaveProfile() {
    if (!Profile::current) return;
    const Profile& p = *Profile::current;
    Prefs::SetString("Name", p.name);
    Prefs::SetInt("CurLevelPlayed", Flag(p.cur_level_played));
    Prefs::SetInt("SwapUsed", Flag(p.swap_used));
    Prefs::SetInt("IntroShowed", Flag(p.intro_showed));
    Prefs::SetInt("TutorMask", p.tutorShowedMask);
    Prefs::SetInt("CurLevel", p.cur_level);
    Prefs::SetString("Achieves", p.achiev_states);
    Prefs::SetInt("DontAskLike", Flag(p.disableAskLike));
    Prefs::SetInt("Crms2014CurLevel", p.christmasLevels.cur_level);
    Prefs::SetInt("Crms2014CurLevelPlayed", Flag(p.christmasLevels.cur_level_played));
    const SpellLevels& upg = p.currentShopUpgrades;
    Prefs::SetInt("UpgAttack", upg.attackLevel);
    Prefs::SetInt("UpgPower", upg.powerupLevel);
    Prefs::SetInt("UpgLife", upg.lifeLevel);
    Prefs::SetInt("UpgShield", upg.shieldLevel);
    Prefs::SetInt("UpgReflect", upg.reflectLevel);
    Prefs::SetInt("UpgUlmaHealth", upg.ulmaHealthLevel);
    Prefs::SetInt("Crystals", p.crystals);
    Prefs::SetInt("Gold", p.goldMoney);
    Prefs::SetFloat("ResCount", p.resCounter);
    // Times are stored as text, which Load takes back through ParseLastTime.
    Prefs::SetString("LastTime", FileTime::ToText(p.lastTime));
    Prefs::SetString("NetLastTime", FileTime::ToText(p.netLastTime));
    Prefs::SetString("LevelScores", CodeArray(p.levelScores));
    Prefs::SetString("LevelMoney", CodeArray(p.levelMoney));
    Prefs::SetString("LevelSteps", CodeArray(p.levelSteps));
    Prefs::SetString("SpecLevelSteps", CodeArray(p.christmasLevelSteps));
    Prefs::SetInt("AddLevelsMask", p.addLevelsMask);
    const std::vector<int32_t> passes(p.levelPasses.begin(), p.levelPasses.end());
    Prefs::SetString("LevelPasses", CodeArray(passes));
    Prefs::SetString("Bonuses", CodeArray(p.bonuses));
    Prefs::SetString("Letters", GetLettersString(p.letters));
    Prefs::SetString("Keys", GetKeysString(p.levelKeys));
    Prefs::SetString("Pushs", GetPushString(p.pushList));
    Prefs::SetInt("GoldCounter", p.goldCounter);
    Prefs::SetInt("ExtLifes", Flag(p.extendedLife));
    Prefs::SetInt("ExtNetLifes", Flag(p.extendedNetLife));
    Prefs::SetInt("PlaneFix", Flag(p.isCowboy));
    Prefs::SetInt("LastServerMsg", p.lastMsgVersion);
    Prefs::SetString("CurRocket", p.curRocket);
    Prefs::SetString("Rockets", p.rockets);
    Prefs::SetString("SplitId", p.splitId);
    Prefs::SetInt("SplitGroup", p.splitGroup);
    Prefs::SetString("Token", p.token);
    Prefs::SetInt("Tokenized", Flag(p.isTokenized));
    Prefs::SetInt("NOT_GPGS", Flag(p.noGpgs));
    Prefs::SetInt("AvatarID", p.avatarId);
    Prefs::SetInt("Rating", p.rating);
    Prefs::SetInt("NetScore", p.netScore);
    Prefs::SetString("UserID", std::to_string(p.userId));
    Prefs::SetString("SocialID", p.socialId);
    Prefs::SetInt("SocialWasLogged", Flag(p.socialAutologin));
    Prefs::SetInt("SocialType", static_cast<int32_t>(p.socialType));
    Prefs::SetInt("FailCounter", p.failCounter);
    Prefs::SetString("LevelVersions", CodeArray(p.levelParamsVersion));
    Prefs::SetString("LbLevelVersions", CodeArray(p.lbLevelVersion));
    Prefs::SetString("multiplayerVersions", CodeArray(p.multiplayerVersion));
    Prefs::SetString("rocketVersions", CodeArray(p.rocketLevelVersion));
    Prefs::SetInt("GameVersion", p.gameParamsVersion);
    Prefs::SetString("VideoTimer", FileTime::ToText(p.videoBannerTimer));
    Prefs::SetInt("VideoCounter", p.videoCounter);
    Prefs::SetString("VideoTimerNotLife", FileTime::ToText(p.videoBannerTimerNoLife));
    Prefs::SetInt("GpgsId", p.saleId);
    Prefs::SetString("GpgsIdEndTime", FileTime::ToText(p.saleEndTime));
    // This commit also carries the "Damaged" copies set aside while loading, together with the
    // good values that replace the damaged ones.
    Prefs::Save();
}

// Makes a new profile current without saving it. Apart from the starting gold it has the values
// declared in Profile, so ResetProfile has to add what should survive.
void ProfileManager::InitProfile() {
    auto p = std::make_shared<Profile>();
    p->goldMoney = ShopDB::defTables.GetSafe(ShopDB::defTables.startCount, START_GOLD_MAX);
    SetProfile(std::move(p));
}

// Starts the game over. Level progress, money and bonuses go, while life and video timers,
// downloaded versions, the sale id and the split test carry over. What is not copied below falls
// back to a new Profile's values.
void ProfileManager::ResetProfile() {
    const Timestamp now = FileTime::Now();
    // With no current profile, as on a first run, these values are the ones carried over: the
    // timers at now and no sale.
    Profile kept;
    kept.lastTime = kept.netLastTime = kept.videoBannerTimer = kept.videoBannerTimerNoLife = now;
    kept.saleId = 0;
    // The old profile has to be copied before InitProfile. `old` is a reference to
    // Profile::current itself, and replacing that can destroy the old object.
    if (const std::shared_ptr<Profile>& old = Profile::current) kept = *old;

    InitProfile();
    Profile& p = *Profile::current;
    p.name = "Player";
    p.lastTime = kept.lastTime;
    p.netLastTime = kept.netLastTime;
    p.gameParamsVersion = kept.gameParamsVersion;
    p.levelParamsVersion = kept.levelParamsVersion;
    p.lbLevelVersion = kept.lbLevelVersion;
    p.rocketLevelVersion = kept.rocketLevelVersion;
    p.multiplayerVersion = kept.multiplayerVersion;
    p.isCowboy = kept.isCowboy;
    p.saleId = kept.saleId;
    p.isTokenized = kept.isTokenized;
    p.videoBannerTimer = kept.videoBannerTimer;
    p.videoCounter = kept.videoCounter;
    p.videoBannerTimerNoLife = kept.videoBannerTimerNoLife;
    // An id is drawn only when there is none, so a reset keeps the player in the same test group.
    // Id and group belong together, and a newly drawn id starts in group 0, meaning none.
    if (kept.splitId.empty()) {
        p.splitId = DrawSplitId();
        p.splitGroup = 0;
    } else {
        p.splitId = kept.splitId;
        p.splitGroup = kept.splitGroup;
    }
    // The new profile's special-level pointer is 0, so this moves it to the first special level
    // before the save.
    ChristmassCheck(p);
    SaveProfile();
}

// Brings the special-level pointer and steps into agreement. A pointer below the first special
// level is moved there, as not started, and the steps go with it.
void ProfileManager::ChristmassCheck(Profile& profile) {
    Profile::LevelPointer& ptr = profile.christmasLevels;
    if (ptr.cur_level < kFirstSpecialLevel) {
        ptr.cur_level = kFirstSpecialLevel;
        ptr.cur_level_played = false;
        profile.christmasLevelSteps.clear();
    } else if (ptr.cur_level == kFirstSpecialLevel && !ptr.cur_level_played &&
               !profile.christmasLevelSteps.empty()) {
        // Steps mean completed levels, which cannot be when the first level has not even been
        // started, so they are dropped. The pointer is already right.
        profile.christmasLevelSteps.clear();
    }
}

int64_t ProfileManager::ParseLong(std::string_view s) {
    int64_t v = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, v);
    // The whole text must be a number that fits 64 bits. Empty text, "12a", a leading space and an
    // overflowing number all give 0, which userId uses for none.
    if (s.empty() || ec != std::errc() || ptr != end) return 0;
    return v;
}

// The result is the moment the lives are full again. Usable text gives the stored time, a first
// start gives now, and any other case gives the time a refill from zero lives takes. With 5 lives
// at 30 minutes each that would be 150 minutes from now.
Timestamp ProfileManager::ParseLastTime(std::string_view time, bool firstStart, bool netTime) {
    if (std::optional<Timestamp> t = FileTime::Parse(time)) return *t;
    const Timestamp now = FileTime::Now();
    if (firstStart) return now;
    // The first factor is widened to 64 bits so that the product is not computed in int.
    const int64_t minutes = netTime ? int64_t{ShopDB::NET_LIFE_RESTORE_TIME()} * ShopDB::NET_MAX_LIFES()
                                    : int64_t{ShopDB::LIFE_RESTORE_TIME()} * ShopDB::MAX_LIFES();
    return now + std::chrono::minutes(minutes);
}

void ProfileManager::DeleteKey(std::string_view key) {
    Prefs::DeleteKey(key);
}

// Only the store is changed. Profile::current keeps its values, and a later SaveProfile would
// write the deleted keys again.
void ProfileManager::ClearPrefs() {
    for (const char* key : kClearedKeys)
        DeleteKey(key);
    Prefs::Save();
}

} // namespace bd
