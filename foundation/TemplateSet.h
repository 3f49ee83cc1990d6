#pragma once

#include "editor/AIBonusParams.h"
#include "engine/core/Math.h"
#include "engine/resources/Asset.h"
#include "level/LEVEL_TYPE.h"
#include "road/BallSet.h"

#include <optional>
#include <string>

namespace bd {

class GameObject;
class Rocket;

// The avatar sprites of a removed duel panel, carried to its replacement.
struct TransferData {
    std::string playerAvatar;
    std::string enemyAvatar;
};

// What survives a launcher replacement: its ball filter's settings and its AI bonus parameters.
struct RocketData {
    bool onlyTrajectoryBalls = true;
    BallSet overrideBalls;
    std::optional<AIBonusParams> aiBonus1;
    std::optional<AIBonusParams> aiBonus2;
};

// The screen-mode pieces of a level scene for one screen mode (a data asset, "TemplateSets/…"):
// the duel panel and the ball size on duel levels. Also the launcher replacements, which every set
// does alike.
class TemplateSet final : public Asset {
    BD_TYPE(TemplateSet, Asset)

public:
    // Template of the duel panel.
    std::string duelPanel;
    // Ball diameter on duel levels.
    float duelBallSize = 0.54f;

    // Throws SerialError on a malformed value.
    void Read(const pugi::xml_node& root) override;

    // The scene's pieces of a level of kind `levelType` go; the duel panel's avatars are kept.
    std::optional<TransferData> ClearSceneTemplates(LEVEL_TYPE levelType) const;
    // This set's pieces come in, taking the kept data.
    void SetSceneTemplates(LEVEL_TYPE levelType, const std::optional<TransferData>& data) const;

    // The player's launcher with the profile's current skin, or with `skin`; true when it was
    // replaced.
    static bool ReplacePlayerRocket(bool isMobile);
    static bool ReplacePlayerRocket(const std::string& skin, bool isMobile);
    // The opponent's launcher for the level: the blob's launcher name or the present one's.
    static void ReplaceEnemyRocket(bool isMobile);
    // The opponent's launcher by name; true when it was replaced.
    static bool ReplaceEnemyRocket(const std::string& rocketName, bool isMobile);
    // The launcher of that template in place of `old`, with `old`'s data; false (logged "Not found
    // Rocket: " + name) when the template is missing, and `old` then stays.
    static bool RestoreRocket(const std::string& name, Rocket* old);
    // Creates the launcher of that template with `data`; null (logged) when the template is missing.
    static GameObject* RestoreRocket(const std::string& name, const std::optional<RocketData>& data,
                                     Vec3 position);
    // The launcher's ball filter settings and AI bonus records; none without a filter.
    static std::optional<RocketData> GetRocketFilterData(const Rocket* rocket);
    // With data the launcher gets a filter with its settings and its AI bonuses; without, loses its filter.
    static void RestoreRocketData(Rocket* rocket, const std::optional<RocketData>& data);
    // A launcher object's name without "(Clone)" and without a trailing " Mobile".
    static std::string BaseRocketName(const std::string& objectName);
};

} // namespace bd
