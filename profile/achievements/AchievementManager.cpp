/*
 * Runs the achievements from event to stored progress. Awake calls Init, which builds one state
 * per achievement; Send then passes each event through _Send and UpdateState to the states, and a
 * completion reaches the listeners in OnComplete. States and achievements are matched by index,
 * and the stored forms hold no ids, so list order is part of the saved format. Restoring therefore
 * needs Init to have run first. The fresh flags and the snapshot decide which completions are
 * reported as new.
 */
#include "profile/achievements/AchievementManager.h"

#include "engine/codec/Base64.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "profile/ByteStream.h"

#include <algorithm>

namespace bd {

// --- Listeners

void AchievementManager::CompleteListeners::Add(Object* owner, Fn fn) {
    // A listener without an owner or a function is ignored.
    if (!owner || !fn) return;
    listeners_.emplace_back(Ref<Object>(owner), std::move(fn));
}

void AchievementManager::CompleteListeners::DropDead() {
    std::erase_if(listeners_, [](const auto& l) { return !l.first.alive(); });
}

bool AchievementManager::CompleteListeners::HasListeners() {
    DropDead();
    return !listeners_.empty();
}

void AchievementManager::CompleteListeners::Invoke(Achievement& achievement) {
    DropDead();
    // A listener may add others while it runs; they hear the next completion.
    const auto copy = listeners_;
    // The owner is tested again before each call, because an earlier listener may have destroyed
    // the owner of a later one.
    for (const auto& [owner, fn] : copy)
        if (owner.alive()) fn(achievement);
}

// --- Events

void AchievementManager::Awake() {
    CheckMultipleInstances();
    if (!disableAchMngr) Init();
}

void AchievementManager::Send(Achieve::EVENT event) {
    Send(event, -1);
}

void AchievementManager::Send(Achieve::EVENT event, int value) {
    if (AchievementManager* manager = instance()) manager->_Send(event, value);
}

void AchievementManager::_Send(Achieve::EVENT event, int value) {
    if (disableAchMngr) return;
    // Obtained states are skipped, so their reset sequence no longer runs and an event cannot take
    // the achievement away again.
    for (size_t i = 0; i < states.size(); ++i)
        if (!states[i].obtained) UpdateState(states[i], event, value, i);
}

void AchievementManager::UpdateState(AchieveState& state, Achieve::EVENT event, int value, size_t /*index*/) {
    if (!state.Proceed(event, value)) return;
    Achievement* a = state.parent.get();
    // Without listeners the state still stays obtained and fresh, but no save is requested.
    if (!a || !OnComplete.HasListeners()) return;
    OnComplete.Invoke(*a);
    // Set after the listeners have run, and only as a flag on the game manager; nothing is written
    // here.
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

std::vector<uint8_t>& AchievementManager::Xor(std::vector<uint8_t>& bytes, std::string_view key) {
    // Also avoids a division by zero in the modulo below.
    if (key.empty()) return bytes;
    // Applying the same key twice gives the original bytes back, so storing and restoring share
    // this method. With a key of 3 characters, byte 4 uses character 1.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= static_cast<uint8_t>(key[i % key.size()]);
    return bytes;
}

// --- Set-up

void AchievementManager::Init() {
    if (achievements.empty()) return;
    if (needCheck) CheckAchieves();
    InitAchievStates();
}

// Only logs: an achievement with a defect still gets its state. Null entries are skipped here and
// reported by InitAchievStates.
void AchievementManager::CheckAchieves() const {
    for (const Ref<Achievement>& ref : achievements) {
        const Achievement* a = ref.get();
        if (!a) continue;
        const std::string head = "Achivement \"" + a->name + "\" ";
        if (a->winSequence.events.empty()) Log::Error(head + "has no win sequences", a);
        if (!a->icon) Log::Error(head + "icon not set", a);
        if (a->strIdName.empty()) Log::Error(head + "invalid Str Id Name", a);
        if (a->strIdDesc.empty()) Log::Error(head + "invalid Str Id Desc", a);
    }
}

void AchievementManager::InitAchievStates() {
    states.clear();
    states.reserve(achievements.size());
    for (const Ref<Achievement>& ref : achievements) {
        if (!ref.get()) Log::Error("Null achievement.", this);
        // A null achievement gets a state too, which keeps the indexes of both lists equal.
        // Proceed returns false for such a state.
        states.emplace_back(ref.get());
    }
}

void AchievementManager::ResetAll() {
    for (AchieveState& s : states)
        s.Reset();
}

void AchievementManager::ResetFreshStatus() {
    for (AchieveState& s : states)
        s.isFresh = false;
}

void AchievementManager::ResetFreshStatus(const Achievement* achievement) {
    if (!achievement) return;
    for (AchieveState& s : states)
        if (s.parent.get() == achievement) {
            s.isFresh = false;
            return;
        }
}

// --- Stored forms

void AchievementManager::StoreToStream(ByteWriter& stream) const {
    // The count comes first so that RestoreFromStream can accept a record written when the list
    // was shorter. The order of the four fields must match the reads there.
    stream.WriteInt32(static_cast<int32_t>(states.size()));
    for (const AchieveState& s : states) {
        stream.WriteBool(s.obtained);
        stream.WriteBool(s.isFresh);
        stream.WriteInt32(s.winDataBits);
        stream.WriteInt32(s.resetDataBits);
    }
}

std::string AchievementManager::StoreToString() const {
    ByteWriter writer;
    StoreToStream(writer);
    std::vector<uint8_t> bytes = writer.Bytes();
    return Base64::Encode(Xor(bytes, storeKey));
}

bool AchievementManager::RestoreFromStream(ByteReader& stream) {
    int32_t count = 0;
    if (!stream.ReadInt32(count)) return false;
    // Achievements are only ever appended, so a shorter record holds the leading ones.
    if (count < 0 || static_cast<size_t>(count) > states.size()) return false;
    // Reads into copies of the leading states, which keeps their parent references. With 10 states
    // and a record of 8, the last two are not touched.
    std::vector<AchieveState> read(states.begin(), states.begin() + count);
    for (AchieveState& s : read) {
        stream.ReadBool(s.obtained);
        stream.ReadBool(s.isFresh);
        stream.ReadInt32(s.winDataBits);
        stream.ReadInt32(s.resetDataBits);
    }
    // Checked once after the loop: a record that ends too early fails here, before anything is
    // copied into the live states.
    if (stream.Failed()) return false;
    std::copy(read.begin(), read.end(), states.begin());
    return true;
}

bool AchievementManager::RestoreFromString(const std::string& text) {
    // Comes before any check, so a text that is empty or cannot be read leaves every state cleared
    // rather than with its earlier progress.
    ResetAll();
    if (text.empty()) return false;
    std::optional<std::vector<uint8_t>> bytes = Base64::Decode(text);
    if (!bytes || bytes->empty()) return false;
    Xor(*bytes, storeKey);
    ByteReader reader(*bytes);
    return RestoreFromStream(reader);
}

std::vector<uint8_t> AchievementManager::ToBytes() const {
    std::vector<uint8_t> out;
    out.reserve(states.size() * 4);
    for (const AchieveState& s : states) {
        out.push_back(s.obtained ? 1 : 0);
        out.push_back(s.isFresh ? 1 : 0);
        // Just the low byte fits this form: a counter of 300 is stored as 44.
        out.push_back(static_cast<uint8_t>(s.winDataBits & 0xff));
        out.push_back(static_cast<uint8_t>(s.resetDataBits & 0xff));
    }
    return out;
}

void AchievementManager::RestoreFromBytes(const std::vector<uint8_t>& bytes) {
    ResetAll();
    // Bounded by both the states and the data. With 3 states and 10 bytes, n is 10 and the loop
    // reads two states; the two bytes left over are ignored.
    const size_t n = std::min(states.size() * 4, bytes.size());
    if (n < 4) return;
    for (size_t j = 0; 4 * j + 3 < n; ++j) {
        AchieveState& s = states[j];
        // Only the value 1 counts as true; any other byte reads as false.
        s.obtained = bytes[4 * j] == 1;
        s.isFresh = bytes[4 * j + 1] == 1;
        s.winDataBits = bytes[4 * j + 2];
        s.resetDataBits = bytes[4 * j + 3];
    }
}

// --- Fresh achievements

void AchievementManager::DoSnapShotFreshAchievements() {
    // An existing snapshot still filters this list. To capture all fresh achievements, call
    // ResetSnapShotFreshAchievements first.
    freshAchievementsSnapShot = GetFreshAchievements();
}

void AchievementManager::ResetSnapShotFreshAchievements() {
    freshAchievementsSnapShot.reset();
}

bool AchievementManager::InSnapShot(const Achievement* a) const {
    // Without a snapshot nothing is held back, so every fresh achievement counts as new.
    if (!freshAchievementsSnapShot) return false;
    const auto& snap = *freshAchievementsSnapShot;
    return std::find(snap.begin(), snap.end(), a) != snap.end();
}

std::optional<std::vector<Achievement*>> AchievementManager::GetFreshAchievements() {
    AchievementManager* manager = instance();
    // No manager gives nullopt, which differs from the empty list of a manager with nothing fresh.
    if (!manager) return std::nullopt;
    return manager->_GetFreshAchievements();
}

std::vector<Achievement*> AchievementManager::_GetFreshAchievements() const {
    std::vector<Achievement*> out;
    for (const AchieveState& s : states)
        if (s.isFresh && !InSnapShot(s.parent.get())) out.push_back(s.parent.get());
    return out;
}

bool AchievementManager::IsFreshAchievements(bool allowAllFreshes) const {
    return std::any_of(states.begin(), states.end(), [&](const AchieveState& s) {
        return s.isFresh && (allowAllFreshes || !InSnapShot(s.parent.get()));
    });
}

GameObject* AchievementManager::CreateShowNewAchives() const {
    // Tests for the template first, so a missing window gives null without an attempt to
    // instantiate it.
    if (showNewAchPrefab.empty() || !Resources::HasTemplate(showNewAchPrefab)) return nullptr;
    return Resources::Instantiate(showNewAchPrefab);
}

} // namespace bd
