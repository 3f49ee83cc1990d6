#pragma once

#include "foundation/Singleton.h"
#include "profile/achievements/Achieve.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

// Counts game events towards the achievements. A scene object found, never made: the resource template
// "AchivementManager" carries it. With no achievement assets there are no states to advance, store or
// restore.
class AchievementManager final : public Singleton<AchievementManager> {
    BD_TYPE(AchievementManager, Singleton<AchievementManager>)

public:
    void Awake() override;

    // Records `event` (with `value`, -1 for none) when a manager exists; otherwise nothing.
    static void Send(Achieve::EVENT event);
    static void Send(Achieve::EVENT event, int value);
    // XORs byte i in place with the code of key character (i mod key length); an empty key changes nothing.
    static std::vector<uint8_t>& Xor(std::vector<uint8_t>& bytes, std::string_view key);

    // Resets every state, then reads them from `text`; false when nothing was read.
    bool RestoreFromString(const std::string& text);
    // The states as stored text.
    std::string StoreToString() const;
    void ResetAll();
    void Init();
    // Takes and drops the snapshot of fresh achievements around a level.
    void DoSnapShotFreshAchievements();
    void ResetSnapShotFreshAchievements();

    // The manager ignores events and waits for Init.
    bool disableAchMngr = false;
};

} // namespace bd
