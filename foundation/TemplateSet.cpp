/*
 * Swaps the duel panel of a level scene and replaces launchers by instantiating named templates.
 * The panel swap runs in two steps: clearing returns the old avatars' frame names, and setting
 * hands them to the new panel. Launcher replacement finds the present launcher, works out the
 * wanted template name, saves position and filter data, removes the old object and restores the
 * data on the new one. Objects are compared with templates by name, so the naming scheme of the
 * launchers is part of the logic.
 */
#include "foundation/TemplateSet.h"

#include "duel/StepProgress.h"
#include "duel/ai/AIBonuses.h"
#include "duel/gui/AvatarIcon.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serial/SerialError.h"
#include "engine/serial/XmlValue.h"
#include "foundation/GamePrefs.h"
#include "level/Rocket.h"
#include "level/RocketControl.h"
#include "level/RocketFilter.h"
#include "level/RocketLinks.h"
#include "profile/Profile.h"
#include "road/Ball.h"
#include "screens/states/States.h"

#include <pugixml.hpp>

#include <cmath>
#include <string_view>

namespace bd {

namespace {

constexpr std::string_view kMobile = " Mobile";
constexpr std::string_view kClone = "(Clone)";

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

std::string Mobile(bool isMobile) {
    return isMobile ? std::string(kMobile) : std::string();
}

std::string KindName(LEVEL_TYPE kind) {
    const std::string_view name = EnumTableOf(LEVEL_TYPE{}).Name(kind);
    // A value missing from the enum table is shown as its number, so the error logs stay useful.
    return name.empty() ? std::to_string(static_cast<int>(kind)) : std::string(name);
}

// The scene's player launcher: the launcher with the player's control.
Rocket* PlayerRocket() {
    for (Rocket* rocket : World::FindObjectsOfType<Rocket>(true))
        if (rocket->GetComponent<RocketControl>()) return rocket;
    return nullptr;
}

// The scene's opponent launcher: the one the duel's AI moves.
Rocket* EnemyRocket() {
    // Recognised by its link to the AI and not by its name, so it is found whatever template it
    // came from.
    for (Rocket* rocket : World::FindObjectsOfType<Rocket>(true))
        if (RocketLinks::EnemyRocketOf(rocket)) return rocket;
    return nullptr;
}

AIBonuses* AiBonusesOf(const Rocket* rocket) {
    // Accepts null, so callers can pass on a failed search without a check of their own.
    return rocket ? rocket->gameObject()->GetComponentInChildren<AIBonuses>(true) : nullptr;
}

} // namespace

void TemplateSet::Read(const pugi::xml_node& root) {
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
        // Comments and other non-element nodes are skipped; an unknown element is an error, which
        // catches misspelt names.
        if (c.type() != pugi::node_element) continue;
        const std::string_view name = c.name();
        if (name == "duelPanel") {
            XmlValue<std::string>::Read(c, duelPanel);
        } else if (name == "duelBallSize") {
            XmlValue<float>::Read(c, duelBallSize);
            // The finite test is needed as well: NaN would pass `<= 0` as false, and the value
            // later scales every ball of the duel.
            if (!std::isfinite(duelBallSize) || duelBallSize <= 0)
                SerialError::At(c, "is not a size above 0");
        } else {
            SerialError::At(c, "unknown element");
        }
    }
}

// --- Scene pieces ------------------------------------------------------------------------------

std::optional<TransferData> TemplateSet::ClearSceneTemplates(LEVEL_TYPE levelType) const {
    switch (levelType) {
    case LEVEL_TYPE::DUEL: {
        // Only the shared pointer is cleared here; the object itself is not destroyed by this
        // step.
        StepProgress::instance.reset();
        TransferData data;
        if (Gui_DuelPanel* panel = World::FindObjectOfType<Gui_DuelPanel>(true)) {
            // The frame names must be read before the panel is destroyed below.
            if (const AvatarIcon* player = panel->playerGui.avatar.get())
                data.playerAvatar = player->FrameName();
            if (const AvatarIcon* enemy = panel->enemyGui.avatar.get()) data.enemyAvatar = enemy->FrameName();
            World::Destroy(panel->gameObject());
        }
        // Without a panel this is still a value, with both names empty; the setting step then
        // leaves the new panel's avatars alone.
        return data;
    }
    case LEVEL_TYPE::PLANE:
    case LEVEL_TYPE::MELODY:
    case LEVEL_TYPE::ROULETTE:
    case LEVEL_TYPE::CANDLES:
        return std::nullopt;
    default:
        Log::Error("Unsupported level type: " + KindName(levelType));
        return std::nullopt;
    }
}

void TemplateSet::SetSceneTemplates(LEVEL_TYPE levelType, const std::optional<TransferData>& data) const {
    switch (levelType) {
    case LEVEL_TYPE::DUEL: {
        // The scale is a shared static, set before the panel is created and kept even if that
        // fails. With a reference diameter of 0.6, a size of 0.54 would give 0.9.
        Ball::BALL_SCALE = duelBallSize / GamePrefs::instance()->REFERENCE_BALL_DIAMETER;
        GameObject* go = Resources::Instantiate(duelPanel);
        Gui_DuelPanel* panel = go ? go->GetComponentInChildren<Gui_DuelPanel>(true) : nullptr;
        if (!panel) {
            Log::Error("Not found duel panel: " + duelPanel);
            return;
        }
        // Without carried data the new panel keeps the avatars of its template.
        if (!data) return;
        if (AvatarIcon* player = panel->playerGui.avatar.get(); player && !data->playerAvatar.empty())
            player->SetSprite(data->playerAvatar);
        if (AvatarIcon* enemy = panel->enemyGui.avatar.get(); enemy && !data->enemyAvatar.empty())
            enemy->SetSprite(data->enemyAvatar);
        return;
    }
    case LEVEL_TYPE::PLANE:
    case LEVEL_TYPE::MELODY:
    case LEVEL_TYPE::ROULETTE:
    case LEVEL_TYPE::CANDLES:
        return;
    default:
        Log::Error("Unsupported level type: " + KindName(levelType));
    }
}

// --- Launchers ---------------------------------------------------------------------------------

bool TemplateSet::ReplacePlayerRocket(bool isMobile) {
    const Profile* profile = Profile::current.get();
    // Without a profile the skin is empty, which selects the default launcher.
    return ReplacePlayerRocket(profile ? profile->GetCurRocket() : std::string(), isMobile);
}

bool TemplateSet::ReplacePlayerRocket(const std::string& skin, bool isMobile) {
    Rocket* old = PlayerRocket();
    if (!old) return false;
    const std::string& name = old->gameObject()->name;
    const bool hasMobile = Contains(name, "Mobile");
    // A substring test, so a "(Clone)" suffix does not matter. An empty skin is recognised by the
    // default launcher's name instead.
    const bool hasSkin = Contains(name, skin.empty() ? std::string("Duel Player") : skin);
    // Both the variant and the skin must match to keep the launcher: "Duel Player Rocket(Clone)"
    // stays for an empty skin on desktop, but is replaced when `isMobile` is true.
    if (hasMobile == isMobile && hasSkin) return false;
    const std::string wanted =
        skin.empty() ? "Duel Player Rocket" + Mobile(isMobile) : "PlayerRocket_" + skin + Mobile(isMobile);
    return RestoreRocket(wanted, old);
}

void TemplateSet::ReplaceEnemyRocket(bool isMobile) {
    Rocket* old = EnemyRocket();
    if (!old) return;
    std::string wanted = States::play_level.GetBlobEnemyRocketName();
    // With no name from the level the present launcher's base name is used, so only the mobile
    // variant can change.
    if (wanted.empty()) wanted = BaseRocketName(old->gameObject()->name);
    wanted += Mobile(isMobile);
    // The present name is rebuilt in template form before comparing: "Duel Enemy Rocket
    // Mobile(Clone)" becomes "Duel Enemy Rocket Mobile", so an unchanged launcher is not replaced.
    if (wanted ==
        BaseRocketName(old->gameObject()->name) + Mobile(Contains(old->gameObject()->name, kMobile)))
        return;
    RestoreRocket(wanted, old);
}

bool TemplateSet::ReplaceEnemyRocket(const std::string& rocketName, bool isMobile) {
    Rocket* old = EnemyRocket();
    // Unlike the level version, this one does not compare with the present launcher: an equal name
    // still makes a fresh one.
    const std::string wanted = rocketName.empty() ? "Duel Enemy Rocket" + Mobile(isMobile)
                                                  : "EnemyRocket_" + rocketName + Mobile(isMobile);
    return old && RestoreRocket(wanted, old);
}

bool TemplateSet::RestoreRocket(const std::string& name, Rocket* old) {
    // The template is looked up first: a missing one leaves the old launcher in place.
    if (!Resources::HasTemplate(name)) {
        Log::Error("Not found Rocket: " + name);
        return false;
    }
    // Position and filter data are copied while the old launcher is still intact; the new one is
    // built from these copies alone.
    const Vec3 position = old->transform().position();
    const std::optional<RocketData> data = GetRocketFilterData(old);
    // Deactivated first, so that a re-collection in this frame no longer finds it.
    old->gameObject()->SetActive(false);
    World::Destroy(old->gameObject());
    return RestoreRocket(name, data, position) != nullptr;
}

GameObject* TemplateSet::RestoreRocket(const std::string& name, const std::optional<RocketData>& data,
                                       Vec3 position) {
    if (!Resources::HasTemplate(name)) {
        Log::Error("Not found Rocket: " + name);
        return nullptr;
    }
    GameObject* go = Resources::Instantiate(name, position);
    // An instantiated object without a launcher component is still returned, but gets no data.
    if (Rocket* rocket = go ? go->GetComponent<Rocket>() : nullptr) RestoreRocketData(rocket, data);
    return go;
}

std::optional<RocketData> TemplateSet::GetRocketFilterData(const Rocket* rocket) {
    const RocketFilter* filter = rocket ? rocket->GetComponent<RocketFilter>() : nullptr;
    // No filter means no data at all, so AI bonuses are not carried either.
    if (!filter) return std::nullopt;
    RocketData data;
    data.onlyTrajectoryBalls = filter->onlyTrajectoryBalls;
    data.overrideBalls = filter->overrideBalls;
    const AIBonuses* ai = AiBonusesOf(rocket);
    // An absent bonus is stored as default parameters, so with a filter both bonus fields are set.
    data.aiBonus1 = ai && ai->bonus1 ? *ai->bonus1 : AIBonusParams{};
    data.aiBonus2 = ai && ai->bonus2 ? *ai->bonus2 : AIBonusParams{};
    return data;
}

void TemplateSet::RestoreRocketData(Rocket* rocket, const std::optional<RocketData>& data) {
    if (!rocket) return;
    RocketFilter* filter = rocket->GetComponent<RocketFilter>();
    if (!data) {
        // The template may bring its own filter; it is removed so that the new launcher matches an
        // old one that had none.
        if (filter) World::Destroy(filter);
        return;
    }
    if (!filter) filter = rocket->gameObject()->AddComponent<RocketFilter>();
    filter->onlyTrajectoryBalls = data->onlyTrajectoryBalls;
    filter->overrideBalls = data->overrideBalls;
    if (AIBonuses* ai = AiBonusesOf(rocket)) {
        // A clone is assigned, so the launcher does not take the record held in `data`. An empty
        // field leaves the template's bonus in place.
        if (data->aiBonus1) ai->bonus1 = data->aiBonus1->Clone();
        if (data->aiBonus2) ai->bonus2 = data->aiBonus2->Clone();
    }
    // Runs last, so that the filter initialises with the restored settings.
    filter->Init();
}

std::string TemplateSet::BaseRocketName(const std::string& objectName) {
    std::string name = objectName;
    // Clone marks go first, wherever they stand, because they would hide a trailing " Mobile" from
    // the next loop. "Duel Enemy Rocket Mobile(Clone)" ends as "Duel Enemy Rocket".
    for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
        name.erase(at, kClone.size());
    while (name.size() >= kMobile.size() &&
           name.compare(name.size() - kMobile.size(), kMobile.size(), kMobile) == 0)
        name.erase(name.size() - kMobile.size());
    return name;
}

} // namespace bd
