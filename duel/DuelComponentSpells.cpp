// The duel's spells from collapses, its bonuses, the level-end test, the player's resurrection, the
// explosions of dead launchers, the win sequence and the duel's scores and crystal reward.
#include "duel/DuelComponent.h"

#include "duel/DuelSystem.h"
#include "duel/Personage.h"
#include "duel/Spell.h"
#include "duel/SpellInstance.h"
#include "duel/gui/BallSelector.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "foundation/Edition.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/BaseLevel.h"
#include "level/KobkobLevel.h"
#include "level/PlayStats.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "level/SFXManager.h"
#include "level/StarsDB.h"
#include "map/hud/BonusPlanka.h"
#include "map/hud/GameButtonsArray.h"
#include "map/world/SpecialLevels.h"
#include "net/Connector.h"
#include "net/NetworkDuel.h"
#include "profile/BONUS.h"
#include "profile/Profile.h"
#include "profile/achievements/AchievementManager.h"
#include "profile/shop/ShopDB.h"
#include "road/Ball.h"
#include "road/BallRef.h"
#include "road/Bonus.h"
#include "road/Train.h"
#include "road/TrainManager.h"
#include "road/Wagon.h"
#include "screens/states/States.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace bd {

namespace {

// Gives null until a RocketManager is instanced, without calling instance() first; the launcher
// itself may also be missing, so every caller tests the result.
Rocket* LauncherOf(bool is_player) {
    if (!RocketManager::IsInstanced()) return nullptr;
    return RocketManager::instance()->GetRocket(is_player);
}

// Takes a pointer to a SoundDB member instead of the clip name, so the name is read after the
// database is known to exist. Without a database the call does nothing.
void PlayClip(std::string SoundDB::*clip) {
    if (const SoundDB* db = SoundDB::instance) SoundManager::Play(db->*clip);
}

// Without a running level this gives 0, so callers get a number in either case.
int LevelNumber() {
    const BaseLevel* level = BaseLevel::instance.get();
    return level ? level->level_state.level_num : 0;
}

void FinishLevel(LevelState::Result result) {
    if (BaseLevel* level = BaseLevel::instance.get()) level->FinishLevel(result);
}

// The level's star thresholds and rewards, or null without a stars entry.
const StarsDB::LevelStars* LevelStarsInfo() {
    return BaseLevel::GetCurLevelStarsInfo();
}

// A ball of the winning chains is seen when its mesh is shown inside the play zone.
bool IsBallVisible(const Ball& ball) {
    const Transform* mesh = ball.MeshTransform();
    if (!mesh || !mesh->gameObject() || !mesh->gameObject()->activeInHierarchy()) return false;
    const BaseLevel* level = BaseLevel::instance.get();
    // A zone with no width is treated as not set up: any active ball then counts as seen.
    if (!level || level->playZoneRect.width <= 0) return true;
    const Vec3 at = ball.transform().position();
    return level->playZoneRect.Contains(Vec2{at.x, at.y});
}

// The win sequence: the catch-coins message shows while every ball of the chains is removed in turn, a
// coin every `coinsStep` seen balls.
Routine WinSequence(int coinsStep, std::string coinsPS, float period, Ref<DuelComponent> duel) {
    // The parameters are taken by value because the routine goes on over many frames after its
    // caller has returned. The duel comes as a Ref and is looked up again at the end, since it may
    // be gone by then.
    if (const DuelComponent* owner = duel.get())
        if (GameObject* hint = owner->catchMessage.get()) hint->SetActive(true);
    // The balls are gathered before the first one is destroyed, so the walk over trains and wagons
    // does not run on chains that are being taken apart. Each is held as a BallRef, because a ball
    // may disappear during the pauses; such an entry gives null and is skipped.
    std::vector<BallRef> balls;
    if (const TrainManager* trains = TrainManager::instance.get())
        for (const Train* train : trains->trains)
            for (const Wagon* w = train ? train->GetFirstWagon() : nullptr; w; w = w->Next())
                if (Ball* ball = w->GetBall()) balls.emplace_back(ball);
    int steps = 0;
    for (const BallRef& ref : balls) {
        Ball* ball = ref.get();
        if (!ball) continue;
        // Unseen balls go at once, with no coin, effect or pause, so the player does not wait for
        // balls that are off screen.
        if (!IsBallVisible(*ball)) {
            ball->DestroyBall(false);
            continue;
        }
        const Vec3 at = ball->transform().position();
        // With coinsStep 3 the counter runs 1, 2, 3, throws a coin on the third seen ball and
        // starts again, so coins come from the 3rd, 6th and 9th. Balls left over at the end that
        // do not fill a step give none.
        if (++steps >= coinsStep) {
            if (BaseLevel* level = BaseLevel::instance.get()) level->ThrowCoinFrom(at, COINT_TYPE::COIN);
            steps = 0;
        }
        if (!coinsPS.empty())
            if (GameObject* fx = SFXManager::CreateFX(coinsPS, at)) World::Destroy(fx, 1.0f);
        ball->DestroyBall(true);
        co_await WaitForSeconds{period};
    }
    // The message stays up until the last destroyed balls are gone, not just until the loop has
    // asked for their removal.
    co_await BaseLevel::WaitAllBallsDestroy();
    if (const DuelComponent* owner = duel.get())
        if (GameObject* hint = owner->catchMessage.get()) hint->SetActive(false);
}

} // namespace

// --- Spells of collapses -----------------------------------------------------------------------

const std::array<SpellType, 7> DuelComponent::spell_table = {
    SpellType::SHIELD,  SpellType::LIFE, SpellType::ATTACK,     SpellType::REFLECTION,
    SpellType::POWERUP, SpellType::NONE, SpellType::BLACKSPELL,
};

// Relies on the collapse events standing in the enum in the same order as the ball types, starting
// at COLLAPSE_COLOR1_BLUE: type 2 gives the event two places after it. The size of spell_table is
// the limit, so types 0 to 6 have an event and others give NONE.
Achieve::EVENT DuelComponent::GetCollapseColorEvent(BALL_TYPE type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(spell_table.size())) return Achieve::EVENT::NONE;
    return static_cast<Achieve::EVENT>(static_cast<int>(Achieve::EVENT::COLLAPSE_COLOR1_BLUE) + index);
}

// The first ball decides for the whole group. NONE comes back for an empty group, for a type
// outside the table and for the slot that holds NONE; ConvertBallsToSpell then tries the
// two-colour table.
SpellType DuelComponent::GetSpellFromBalls(const std::vector<Ball*>& balls) {
    if (balls.empty() || !balls.front()) return SpellType::NONE;
    const int type = static_cast<int>(balls.front()->type);
    if (type < 0 || type >= static_cast<int>(spell_table.size())) return SpellType::NONE;
    return spell_table[static_cast<size_t>(type)];
}

// The order within a pair matters: ConvertBallsToSpell casts the first spell to the left of the
// group's centre and the second to the right. Both entries are NONE for a type that is not
// two-coloured, so testing the first is enough.
std::array<SpellType, 2> DuelComponent::GetTwoColorSpells(BALL_TYPE type) {
    switch (type) {
    case BALL_TYPE::COLOR8_REDGREEN:
        return {SpellType::ATTACK, SpellType::LIFE};
    case BALL_TYPE::COLOR9_BLUEYELLOW:
        return {SpellType::SHIELD, SpellType::REFLECTION};
    case BALL_TYPE::COLOR10_YELLOWRED:
        return {SpellType::REFLECTION, SpellType::ATTACK};
    case BALL_TYPE::COLOR11_VIOLETBLUE:
        return {SpellType::POWERUP, SpellType::SHIELD};
    case BALL_TYPE::COLOR12_GREENVIOLET:
        return {SpellType::LIFE, SpellType::POWERUP};
    case BALL_TYPE::COLOR13_REDBLUE:
        return {SpellType::ATTACK, SpellType::SHIELD};
    case BALL_TYPE::COLOR14_GREENYELLOW:
        return {SpellType::LIFE, SpellType::REFLECTION};
    default:
        return {SpellType::NONE, SpellType::NONE};
    }
}

// is_final makes no difference here: each reported collapse is turned into a spell in the same
// way.
void DuelComponent::OnCollapseBalls(const std::vector<Ball*>& balls, bool /*is_final*/) {
    ConvertBallsToSpell(balls);
}

SpellInstance* DuelComponent::GetSpellInstance() const {
    const Gui_DuelPanel* panel = guiPanel.get();
    return panel ? panel->spellInstance.get() : nullptr;
}

// Turns one collapsed group into one spell, or into two for a two-coloured group, cast from the
// middle of the group. The side is is_current_player, so that flag must still name the side whose
// shot caused the collapse when this runs.
void DuelComponent::ConvertBallsToSpell(const std::vector<Ball*>& balls) {
    if (balls.empty() || !balls.front() || !system) return;
    // The colour event goes out before any spell is chosen, so the player's collapse counts for
    // achievements even when no spell follows. Collapses in the opponent's turn send nothing.
    const BALL_TYPE first = balls.front()->type;
    if (const Achieve::EVENT colour = GetCollapseColorEvent(first);
        is_current_player && colour != Achieve::EVENT::NONE)
        AchievementManager::Send(colour);

    Vec3 centre;
    int counted = 0;
    for (const Ball* ball : balls)
        if (ball) {
            centre = centre + ball->transform().position();
            ++counted;
        }
    // Divides by the balls actually summed, so null entries do not pull the centre towards the
    // origin; the test also avoids a division by zero.
    if (counted > 0) centre = centre * (1.0f / static_cast<float>(counted));
    const int count = static_cast<int>(balls.size());
    SpellInstance* caster = GetSpellInstance();

    const SpellType s = GetSpellFromBalls(balls);
    if (s == SpellType::NONE) {
        const std::array<SpellType, 2> two = GetTwoColorSpells(first);
        if (two[0] == SpellType::NONE || !caster) return;
        // Both spells get the full count, not half each: four COLOR8_REDGREEN balls give an ATTACK
        // and a LIFE spell, each created for 4 balls. They start one unit either side of the
        // centre, so the two do not lie on top of each other.
        caster->CastSpell(is_current_player, system->CreateSpell(is_current_player, two[0], count),
                          centre - Vec3{1, 0, 0}, true);
        caster->CastSpell(is_current_player, system->CreateSpell(is_current_player, two[1], count),
                          centre + Vec3{1, 0, 0}, true);
        return;
    }
    if (!caster) return;
    // nearbyint follows the current rounding mode, by default to the nearest even number on a tie,
    // so a factor of 2.5 gives 2 and 3.5 gives 4. Two-coloured groups return earlier and do not
    // reach this call.
    caster->ShowBlackBalls(balls, static_cast<int>(std::nearbyint(blackSpallFactor)));
    caster->CastSpell(is_current_player, system->CreateSpell(is_current_player, s, count), centre, true);
}

// Adds the spell to the system's state directly, without going through SpellInstance::CastSpell.
// The flag marks the panel as out of date, since the numbers it shows may have changed.
void DuelComponent::ApplyInstantSpell(bool is_player, const Spell& spell) {
    if (!system) return;
    system->AccumSpell(is_player, spell);
    need_update_gui = true;
}

// Returns the reflected part of the attack, while life_taken reports the life lost. life_taken is
// cleared first, so the caller reads 0 even when there is no system. The target is compared by
// address below, so it must be the system's own Personage and not a copy, or the damage of the
// player's turn is not counted.
int DuelComponent::ApplyAttack(Personage& target, int attack, bool allow_reflection, bool allow_shield,
                               int& life_taken) {
    life_taken = 0;
    if (!system) return 0;
    const int reflected = system->ApplyAttack(target, attack, allow_reflection, allow_shield, life_taken);
    // Only the player's own turn counts: reflections and black runs in the opponent's turn do not.
    if (&target == &system->enemy && life_taken > 0 && is_current_player) damage_by_player_turn += life_taken;
    return reflected;
}

void DuelComponent::CheckForNewSpell(const Spell& /*spell*/) {}

// --- Bonuses -----------------------------------------------------------------------------------

Vec3 DuelComponent::PlayZoneCenter() const {
    const BaseLevel* level = BaseLevel::instance.get();
    if (!level) return Vec3{};
    const Rect& zone = level->playZoneRect;
    return Vec3{zone.x + zone.width * 0.5f, zone.y + zone.height * 0.5f, 0};
}

// Runs the checks that can refuse the bonus first, then takes it through TryActivateBonus, and
// only then applies it. Moving TryActivateBonus up would take bonuses that are refused afterwards.
void DuelComponent::OnSelectBonus(BONUS bonus) {
    if (bonus == BONUS::SELECT_BALL || bonus == BONUS::BOMB_BALL) {
        const Rocket* player = LauncherOf(true);
        const Ball* current = player ? player->cur_ball.get() : nullptr;
        // Both of these bonuses replace the ball in the launcher, so a loaded RADIUS_EXPLODE ball
        // would be lost to the new one.
        if (current && current->GetBonusType() == BONUS_TYPE::RADIUS_EXPLODE) return;
    }
    // The shop's level rule is checked before the bonus is taken, so a refused bonus is not lost.
    const Profile* profile = Profile::current.get();
    // Without a profile the list for level 0 is used.
    const std::vector<BONUS> valid = ShopDB::GetValidBonuses(profile ? profile->cur_level : 0);
    if (std::find(valid.begin(), valid.end(), bonus) == valid.end()) return;
    GameManager* gm = GameManager::instance.get();
    if (!gm || gm->TryActivateBonus(bonus) == BONUS::NONE) return;
    ActivateBonus(bonus, true, 0);
    PlayClip(&SoundDB::bonusActivation);
    if (BaseLevel* level = BaseLevel::instance.get(); level && level->gameButtons.alive()) {
        BonusPlanka::showFXFor = bonus;
        level->gameButtons->UpdateBonusCounts();
    }
}

// Applies a bonus for either side. aiBonusValue matters just for the five bonuses that go through
// cast, and then just for the opponent. The ball bonuses, HP_REGENERATION and PLUS_ONE_TO_ALL do
// not look at is_player: they change the player's launcher or the player's own values.
void DuelComponent::ActivateBonus(BONUS bonus, bool is_player, int aiBonusValue) {
    const int kind = static_cast<int>(bonus);
    // The use is counted before the range test below, so the statistics also count a kind that has
    // no effect here, provided it fits the array.
    if (is_player)
        if (PlayStats* stats = PlayStats::instance; stats && kind >= 0 && kind < PlayStats::kBonusCount)
            stats->bonusStats[static_cast<size_t>(kind)] += 1;
    if (kind < 1 || kind > 10) return;
    SpellInstance* caster = GetSpellInstance();
    // Builds a spell whose strength is set directly instead of being derived from a ball count.
    // For ATTACK with aiBonusValue 7 the opponent's spell has value 7, while the player's takes
    // the shop's current attack value. Without a spell instance nothing is cast.
    auto cast = [&](SpellType type, int playerValue) {
        Spell spell(type);
        spell.value = static_cast<float>(is_player ? playerValue : aiBonusValue);
        if (caster) caster->CastSpell(is_player, spell, PlayZoneCenter(), false);
    };
    switch (bonus) {
    case BONUS::ADD_STEP:
        // The shop's count for either side.
        if (caster) caster->AddShots(is_player, ShopDB::BONUS_ADD_STEP_COUNT);
        break;
    case BONUS::ATTACK:
        cast(SpellType::ATTACK, ShopDB::GetCurrentBonusAttack());
        break;
    case BONUS::SHIELD:
        cast(SpellType::SHIELD, ShopDB::BONUS_SHIELD);
        break;
    case BONUS::REFLECT:
        cast(SpellType::REFLECTION, ShopDB::BONUS_REFLECT);
        break;
    case BONUS::POWERUP:
        cast(SpellType::POWERUP, ShopDB::BONUS_POWERUP);
        break;
    case BONUS::LIFE:
        cast(SpellType::LIFE, ShopDB::GetCurrentBonusLife());
        break;
    // No ball changes here: this just opens the window. OnBonusColorSelected is the method that
    // puts a ball of a given colour into the launcher.
    case BONUS::SELECT_BALL: {
        if (ballSelectorPrefab.empty()) break;
        GameObject* go = Resources::Instantiate(ballSelectorPrefab);
        if (!go) {
            Log::Error("Cannot instantiate Resource: " + ballSelectorPrefab, this);
            break;
        }
        // The mask is set before the window is pushed, so the selector already has it when the
        // state opens.
        if (BallSelector* selector = go->GetComponent<BallSelector>()) selector->ballsMask = playerBallsMask;
        States::PushWaitGO(go);
        break;
    }
    case BONUS::BOMB_BALL:
        if (Rocket* player = LauncherOf(true)) {
            // The old ball is remembered before SetFirstBall changes cur_ball; afterwards it could
            // no longer be found here. If no bomb can be created, the launcher keeps its ball.
            Ball* old = player->cur_ball.get();
            if (Ball* bomb = Bonus::Create(BONUS_TYPE::RADIUS_EXPLODE, BALL_TYPE::NONE)) {
                player->SetFirstBall(bomb);
                // SetFirstBall may leave the old ball as the next one. It is destroyed just when
                // neither slot holds it; otherwise the launcher would be left with a destroyed
                // next ball.
                if (old && old != bomb && player->next_ball.get() != old) old->DestroyBall(false);
            }
        }
        break;
    case BONUS::HP_REGENERATION:
        // The effect appears in the middle of the text's bounds, at the label's depth, or at the
        // panel's position when there is no label. A missing panel skips the effect but not the
        // bonus itself.
        if (const Gui_DuelPanel* panel = guiPanel.get(); panel && !addRegenHPFX.empty()) {
            const SpriteText* label = panel->playerRegenHP.get();
            const Vec2 mid = label ? label->bounds().center() : Vec2{};
            const Vec3 at =
                label ? Vec3{mid.x, mid.y, label->transform().position().z} : panel->transform().position();
            SFXManager::CreateFX(addRegenHPFX, at);
        }
        // The amount adds up over several uses: two bonuses give twice BONUS_HP_REGEN. It heals
        // nothing yet; RegenerationRoutine turns it into life.
        regenerationHP += ShopDB::BONUS_HP_REGEN;
        need_update_gui = true;
        break;
    case BONUS::PLUS_ONE_TO_ALL:
        ApplyPlusOneToAll();
        break;
    default:
        break;
    }
}

// Raises every spell factor of the player by one and shows the running total. The factors are
// changed before the label is looked up, so the bonus works without a panel. After the second use
// the label reads \"+2\".
void DuelComponent::ApplyPlusOneToAll() {
    plusOneToAll += 1;
    if (system) {
        SpellFactors& f = system->player.spell_factors;
        f.attack += 1;
        f.life += 1;
        f.shield += 1;
        f.reflect += 1;
        f.powerup += 1;
    }
    const Gui_DuelPanel* panel = guiPanel.get();
    SpriteText* label = panel ? panel->plusOneParameter.get() : nullptr;
    if (!label) return;
    label->gameObject()->SetActive(true);
    label->SetEnabled(true);
    label->text = "+" + std::to_string(plusOneToAll);
    Transform& t = label->transform();
    if (!addPlusOneFX.empty()) SFXManager::CreateFX(addPlusOneFX, t.position());
    // From() turns the tween round: the label jumps to twice its size and shrinks back to the size
    // read here.
    const Vec3 size = t.localScale();
    Tweens::ScaleTo(t, size * 2, 0.5f)->From();
    const Vec3 at = t.localPosition();
    // From 3 units further back.
    Tweens::MoveLocalTo(t, at + Vec3{0, 0, 3}, 0.1f)->From();
}

void DuelComponent::OnBonusColorSelected(BALL_TYPE ballType) {
    Rocket* player = LauncherOf(true);
    if (!player) return;
    // The launcher is enabled again before the ball is created, so it can be used even if the
    // creation fails and the old ball stays.
    player->SetDisabled(false);
    Ball* old = player->cur_ball.get();
    if (Ball* ball = Ball::Create(ballType)) {
        player->SetFirstBall(ball);
        // The same rule as for the bomb: a ball that has moved to the next slot must survive.
        if (old && old != ball && player->next_ball.get() != old) old->DestroyBall(false);
    }
}

// --- Regeneration ------------------------------------------------------------------------------

void DuelComponent::StartRegeneration(bool is_player) {
    // The opponent does not regenerate, and a total of 0 starts no routine, so no empty heal is
    // shown.
    if (is_player && regenerationHP > 0) StartRoutine(RegenerationRoutine());
}

// Heals the player by the collected regeneration once the spells under way are finished. The
// amount is read after the waits, so a bonus taken in the meantime is included. It is not cleared
// here, so each later start heals by the full total again.
Routine DuelComponent::RegenerationRoutine() {
    auto pending = [this] {
        const SpellInstance* caster = GetSpellInstance();
        return caster && caster->spells_count > 0;
    };
    // Waits until spells_count is back to 0, so the heal does not mix with spells that are still
    // being played. Without a spell instance the wait ends at once.
    co_await WaitWhile(pending);
    co_await WaitForSeconds{regenPause};
    const Gui_DuelPanel* panel = guiPanel.get();
    if (SpriteText* label = panel ? panel->playerRegenHP.get() : nullptr) {
        Transform& t = label->transform();
        Tweens::ScaleTo(t, t.localScale() * 2, 0.5f)->From();
    }
    Spell life(SpellType::LIFE);
    life.value = static_cast<float>(regenerationHP);
    ApplyInstantSpell(true, life);
    // The heal went straight into the system with no flying icon, so its number has to be shown
    // here separately.
    if (Gui_DuelPanel* shown = guiPanel.get()) shown->SpawnAvatarNumber(true, life);
}

// --- Level end ---------------------------------------------------------------------------------

bool DuelComponent::OpponentDefeated() const {
    // If both sides are at 0 or below, this is false: the player must be alive for the opponent to
    // count as defeated.
    return system && system->enemy.rpg_params.life <= 0 && system->player.rpg_params.life > 0;
}

// True tells the caller that the duel does not go on, either because the level has ended or
// because the player's death is being dealt with. The order of the tests decides the outcome: the
// network wait first, then the draw, the player's death and finally the win.
bool DuelComponent::CheckLevelEnd() {
    if (!system) return false;
    // A duel level ends once.
    if (const BaseLevel* level = BaseLevel::instance.get(); level && level->IsLevelEnded()) return true;
    const int playerLife = system->player.rpg_params.life;
    const int enemyLife = system->enemy.rpg_params.life;
    if (GameManager::IsMutliPlayerGame()) {
        const NetworkDuel* net = NetworkDuel::instance();
        // In a network game a death seen before collapseEnd is set gives no result yet. The method
        // reports false and leaves old_wait_scene set, so the verdict has to come from a later
        // call.
        if (net && !net->collapseEnd && (playerLife <= 0 || enemyLife <= 0)) {
            old_wait_scene = true;
            return false;
        }
        // With both lives at 0 a multiplayer game ends in a draw just under this extra condition.
        // Otherwise the code falls through to the player's death below, as it does in a
        // single-player duel, so a double death is not a win.
        if (playerLife <= 0 && enemyLife <= 0 &&
            (Connector::instance()->firstStep || GameManager::IsBotGame())) {
            Rocket::disable_player_fire = true;
            FinishLevel(LevelState::Result::BOTH_DIED);
            ExplodeDieRockets();
            return true;
        }
    }
    if (playerLife <= 0) {
        // The method may be called again while the player is still choosing. The flag, set by
        // GivePlayerChance, keeps a second routine from starting.
        if (!wait_player_die_choose) StartRoutine(GivePlayerChance());
        return true;
    }
    if (enemyLife > 0) return false;
    if (!GameManager::IsMutliPlayerGame())
        if (KobkobLevel* level = KobkobLevel::instance.get()) {
            // A step of 0 or less becomes 1, which gives a coin for each seen ball.
            const int coinsStep = std::max(1, coinsFromBallsStep);
            const std::string coinsPS = coinsFromBallPS;
            const float period = winDestroyBallPeriod;
            const Ref<DuelComponent> self(this);
            // The sequence is installed before FinishLevel, so it is in place when the level ends.
            // It captures copies and a Ref instead of a plain this, because the level may call it
            // when the duel component is already gone.
            level->finish_sequence = [coinsStep, coinsPS, period, self] {
                return WinSequence(coinsStep, coinsPS, period, self);
            };
        }
    Rocket::disable_player_fire = true;
    FinishLevel(LevelState::Result::WIN);
    SendWinAchieveEvent();
    ExplodeDieRockets();
    return true;
}

// Handles the player's death: pause, offer where allowed, then either a loss or a revival.
// wait_player_die_choose stays set throughout, so CheckLevelEnd keeps answering true without
// starting this again.
Routine DuelComponent::GivePlayerChance() {
    wait_player_die_choose = true;
    // The earlier value is kept so that a revival puts back what was there; if firing was already
    // disabled for another reason, it stays disabled.
    const bool fireWasDisabled = Rocket::disable_player_fire;
    Rocket::disable_player_fire = true;
    co_await WaitForSeconds{playerDieDialogPuase};

    const bool additionalOff =
        SpecialLevels::IsAdditional(LevelNumber()) &&
        ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::ENABLE_HEART_IN_ROCKETSLV) == 0;
    // Network and bot games, the desktop or premium edition and additional levels with the heart
    // service turned off get no offer. The code below still runs for them, and with
    // need_resurrection false it ends in a loss.
    const bool offer = !GameManager::IsActiveNetGame() && !GameManager::IsBotGame() &&
                       !Edition::DesktopOrPremium() && !additionalOff;
    if (offer) States::root.PushState(&States::duel_resurrection);

    // The offer, or any other window, closes before the choice is read.
    auto elsewhere = [] { return !States::play_level.is_current(); };
    co_await WaitWhile(elsewhere);
    // On a loss firing stays disabled and wait_player_die_choose stays set; both are put back just
    // on the revival path.
    if (!States::duel_resurrection.need_resurrection) {
        FinishLevel(LevelState::Result::LOOSE);
        ExplodeDieRockets();
        co_return;
    }
    Rocket::disable_player_fire = fireWasDisabled;
    const int fullLife = system ? system->player.init_life : 0;
    Spell life(SpellType::LIFE);
    // The multiplication comes before the integer division, so small lives keep their share: 30
    // life at 50 percent is 1500 / 100 = 15. One life at 50 percent would give 0, which max raises
    // to 1; with 0 the player would stay dead and the wait below would not end.
    life.value = static_cast<float>(std::max(1, fullLife * ShopDB::DUEL_RESSURECTION_PROCENT / 100));
    if (SpellInstance* caster = GetSpellInstance()) caster->CastSpell(true, life, PlayZoneCenter(), false);
    auto dead = [this] { return system && system->player.rpg_params.life <= 0; };
    // The cast need not raise the life at once. The flags are cleared after the life is above 0;
    // clearing them earlier would let CheckLevelEnd see a dead player and start a new offer.
    co_await WaitWhile(dead);
    // Cleared so that a later death does not read this answer as its own.
    States::duel_resurrection.need_resurrection = false;
    wait_player_die_choose = false;
}

// The two tests are independent, so after a draw both launchers explode.
void DuelComponent::ExplodeDieRockets() {
    if (!system) return;
    if (system->player.rpg_params.life <= 0) StartRoutine(ExplodeRocket(true));
    if (system->enemy.rpg_params.life <= 0) StartRoutine(ExplodeRocket(false));
}

Routine DuelComponent::PlayLevelEndSoundLater(float seconds) {
    co_await WaitForSeconds{seconds};
    if (BaseLevel* level = BaseLevel::instance.get()) level->PlayLevelEndSound();
}

Routine DuelComponent::ExplodeRocket(bool is_player) {
    const GameManager* gm = GameManager::instance.get();
    const bool storeBuild = gm && (gm->isMobile() || gm->steam() || gm->appleTV());
    // Once the reference is dropped, later lookups of catchMessage in WinSequence give null and
    // leave the message alone.
    if (is_player || storeBuild) catchMessage.reset();
    co_await WaitForSeconds{explodeRocketPause};
    // The launcher is looked up after the pause, since it may have gone meanwhile. Its position is
    // copied because the effect and the reward still need it after the launcher is hidden.
    Rocket* rocket = LauncherOf(is_player);
    if (!rocket) co_return;
    const Vec3 at = rocket->transform().position();
    rocket->gameObject()->SetActive(false);
    // Runs as its own routine, so the explosion does not wait for the sound. With a pause of 2
    // seconds the launcher vanishes at 2 and the sound follows at 3.
    StartRoutine(PlayLevelEndSoundLater(explodeRocketPause * 0.5f));
    const SpellInstance* caster = GetSpellInstance();
    if (is_player) {
        // One unit less in z brings the effect in front of the launcher's place.
        if (caster && !caster->rocketExplodePS.empty())
            SFXManager::CreateFX(caster->rocketExplodePS, at - Vec3{0, 0, 1});
        PlayClip(&SoundDB::playerRocketExplosion);
        co_return;
    }
    if (caster && !caster->rocketEnemyExplodePS.empty())
        SFXManager::CreateFX(caster->rocketEnemyExplodePS, at);
    PlayClip(&SoundDB::enemyRocketExplosion);
    // Crystals are paid just for a won single-player duel outside the additional levels. The
    // player's life is checked again here because the opponent's launcher also explodes in a draw.
    const bool playerAlive = system && system->player.rpg_params.life > 0;
    if (GameManager::IsActiveNetGame() || GameManager::IsBotGame() || !playerAlive ||
        SpecialLevels::IsAdditional(LevelNumber()))
        co_return;
    // This call does more than count crystals: it also writes the stars and scores into the level
    // state, so the early return above skips that as well.
    const int crystals = CalcWinReward(0, player_steps_used);
    if (BaseLevel* level = BaseLevel::instance.get()) co_await level->ThrowReward(at, crystals);
}

// Must run with the final player_steps_used and fired_red_balls of the duel. The event with 0 goes
// out for each win, whatever the number of steps.
void DuelComponent::SendWinAchieveEvent() {
    AchievementManager::Send(Achieve::EVENT::WIN_DUEL_LESS_THEN_STEPS, 0);
    const int level = LevelNumber();
    Log::Info("<color=blue>levelNum:" + std::to_string(level) + "</color>", this);
    AchievementManager::Send(Achieve::EVENT::END_LEVEL, level);
    const Profile* profile = Profile::current.get();
    if (profile && profile->cur_level >= 3) {
        // The limits are not exclusive: a win in 4 steps sends 10 and 5 but not 3, and a win in 3
        // steps sends all of them.
        if (player_steps_used <= 10) AchievementManager::Send(Achieve::EVENT::WIN_DUEL_LESS_THEN_STEPS, 10);
        if (player_steps_used <= 5) AchievementManager::Send(Achieve::EVENT::WIN_DUEL_LESS_THEN_STEPS, 5);
        if (player_steps_used <= 3) AchievementManager::Send(Achieve::EVENT::WIN_DUEL_LESS_THEN_STEPS, 3);
    }
    if (!fired_red_balls) AchievementManager::Send(Achieve::EVENT::WIN_WO_REDBALLS);
}

// --- Scores and reward -------------------------------------------------------------------------

int DuelComponent::GetAwardScoresForStars(int stars) {
    const GamePrefs* prefs = GamePrefs::instance();
    switch (stars) {
    case 1:
        return prefs->DUEL_AWARDSCORES_BRONZE;
    case 2:
        return prefs->DUEL_AWARDSCORES_SILVER;
    case 3:
        return prefs->DUEL_AWARDSCORES_GOLD;
    default:
        return 0;
    }
}

// Adds the award for the stars, a life part, points for steps saved and the time bonus. The steps
// are paid by band, each with its own price: g up to the three-star limit, h from there to the
// two-star limit, b on to the one-star limit.
int DuelComponent::CalcScoresFor(int playerSteps, int stars, int s3, int s2, int s1, float life_k1,
                                 int timeBonus) {
    const GamePrefs* prefs = GamePrefs::instance();
    int g = 0, h = 0, b = 0;
    switch (stars) {
    case 3:
        // With limits 10, 15 and 20 and 8 steps used, g is 2, h is 5 and b is 5: the unused part
        // of the best band and the lower bands in full.
        g = s3 - playerSteps;
        h = s2 - s3;
        b = s1 - s2;
        break;
    case 2:
        // With the same limits and 12 steps, h is 3 and b is 5; the best band was missed and g
        // stays 0.
        h = s2 - playerSteps;
        b = s1 - s2;
        break;
    case 1:
        // 18 steps leave b at 2. Going past the last limit, say 25 steps, would give -5 and is
        // held at 0.
        b = std::max(0, s1 - playerSteps);
        break;
    default:
        g = s3;
        h = s2 - s3;
        b = s1 - s2;
        break;
    }
    // The product is cut to an integer and then rounded down to tens: 0.456 of 1000 points becomes
    // 450. The division must stay an integer one, or the rounding is lost.
    const int lifeScore =
        static_cast<int>(life_k1 * static_cast<float>(prefs->DUEL_LIFE_POINT_SCORE)) / 10 * 10;
    return GetAwardScoresForStars(stars) + lifeScore + g * prefs->DUEL_SCORES_GOLD2SILVER +
           h * prefs->DUEL_SCORES_SILVER2BRONZE + b * prefs->DUEL_SCORES_BRONZE2NULL + timeBonus;
}

// Collects the inputs for CalcScoresFor from the running duel. A missing stars entry, system or
// PlayStats counts as 0.
int DuelComponent::CalcScores(int playerSteps, int stars) {
    const StarsDB::LevelStars* info = LevelStarsInfo();
    return CalcScoresFor(playerSteps, stars, info ? info->stepsTo3Stars : 0, info ? info->stepsTo2Stars : 0,
                         info ? info->stepsTo1Stars : 0, system ? system->player.life_k1() : 0.0f,
                         PlayStats::instance ? PlayStats::instance->CalcTimeBonus() : 0);
}

// Pays the difference to what earlier stars were worth: if three stars are worth 30 and the one
// already earned 10, the reward is 20. Repeating a result pays 0, and a worse one is held at 0
// instead of taking crystals away.
int DuelComponent::CalcWinRewardFor(const StarsDB::LevelStars* info, int stars, int earnedStars) {
    if (!info) return 0;
    return std::max(0, info->CalcCrystalsForStars(stars) - info->CalcCrystalsForStars(earnedStars));
}

// The first parameter is ignored. The earlier stars are read at the end from the GameManager, so
// this must run before the new result is recorded there; otherwise the difference would be 0.
int DuelComponent::CalcWinReward(int /*levelCrystals*/, int playerSteps) {
    const int level = LevelNumber();
    const GameManager* gm = GameManager::instance.get();
    const int stars = gm ? gm->CalcStarsForLevel(level, playerSteps) : 0;
    const int scores = CalcScores(playerSteps, stars);
    if (BaseLevel* running = BaseLevel::instance.get()) {
        running->level_state.result_stars = stars;
        running->level_state.scores = scores;
    }
    return CalcWinRewardFor(LevelStarsInfo(), stars, gm ? gm->GetStarsForCompletedLevel(level) : 0);
}

} // namespace bd
