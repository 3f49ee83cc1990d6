#pragma once

#include "engine/core/Ref.h"
#include "foundation/Singleton.h"
#include "profile/achievements/Achieve.h"
#include "profile/achievements/AchieveState.h"
#include "profile/achievements/Achievement.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

class ByteReader;
class ByteWriter;
class GameObject;
class Object;

// Counts game events towards the achievements and keeps their states. A scene object found, never
// made: the resource template "AchivementManager" carries it with its achievements and store key.
class AchievementManager final : public Singleton<AchievementManager> {
    BD_TYPE(AchievementManager, Singleton<AchievementManager>)

public:
    // Listeners of completed achievements. Each belongs to an engine object and is dropped once that
    // object is gone.
    class CompleteListeners final {
    public:
        using Fn = std::function<void(Achievement&)>;
        void Add(Object* owner, Fn fn);
        // Some listener's owner is alive.
        bool HasListeners();
        void Invoke(Achievement& achievement);
        void Clear() { listeners_.clear(); }

    private:
        void DropDead();
        std::vector<std::pair<Ref<Object>, Fn>> listeners_;
    };

    // Single-instance check, then Init unless disabled.
    void Awake() override;

    // Hands `event` (with `value`, -1 for none) to the manager when one exists; otherwise nothing.
    static void Send(Achieve::EVENT event);
    static void Send(Achieve::EVENT event, int value);
    // XORs byte i in place with the code of key character (i mod key length); an empty key changes nothing.
    static std::vector<uint8_t>& Xor(std::vector<uint8_t>& bytes, std::string_view key);

    // Every state not yet obtained, in list order, hears the event; nothing while disabled.
    void _Send(Achieve::EVENT event, int value);
    // Advances one state; a completion with listeners tells them and asks the game manager for a save.
    void UpdateState(AchieveState& state, Achieve::EVENT event, int value, size_t index);

    // Checks the assets (when needCheck) and makes one state per achievement.
    void Init();
    // One error line per defect of every achievement.
    void CheckAchieves() const;
    void InitAchievStates();
    void ResetAll();
    void ResetFreshStatus();
    // The first state of `achievement` stops being fresh.
    void ResetFreshStatus(const Achievement* achievement);

    // The states as stored text: the record scrambled with storeKey, in Base64.
    std::string StoreToString() const;
    void StoreToStream(ByteWriter& stream) const;
    // Resets every state, then reads them from `text`. A text of fewer states restores those leading
    // states; a damaged text or one of more states restores nothing. False when nothing was read.
    bool RestoreFromString(const std::string& text);
    bool RestoreFromStream(ByteReader& stream);
    // Four bytes per state: obtained, fresh, and the low bytes of both progress fields.
    std::vector<uint8_t> ToBytes() const;
    // Resets every state, then reads the whole groups of four bytes there are states for.
    void RestoreFromBytes(const std::vector<uint8_t>& bytes);

    // Takes and drops the snapshot of fresh achievements around a level.
    void DoSnapShotFreshAchievements();
    void ResetSnapShotFreshAchievements();
    // The fresh achievements not in the snapshot, in list order; none without a manager.
    static std::optional<std::vector<Achievement*>> GetFreshAchievements();
    std::vector<Achievement*> _GetFreshAchievements() const;
    // Some state is fresh (with allowAllFreshes), or some fresh state is outside the snapshot.
    bool IsFreshAchievements(bool allowAllFreshes) const;
    // Makes the new-achievements window from showNewAchPrefab; null when there is no such template.
    GameObject* CreateShowNewAchives() const;

    // The manager ignores events and waits for Init.
    bool disableAchMngr = false;
    std::vector<Ref<Achievement>> achievements;
    // One per achievement, in the same order.
    std::vector<AchieveState> states;
    // Key of the stored text's scrambling.
    std::string storeKey;
    bool logTriggeredAchieves = false;
    static inline CompleteListeners OnComplete;
    // Validate the assets at Init.
    bool needCheck = true;
    // Template of the new-achievements window.
    std::string showNewAchPrefab;
    std::optional<std::vector<Achievement*>> freshAchievementsSnapShot;

private:
    bool InSnapShot(const Achievement* a) const;
};

} // namespace bd
