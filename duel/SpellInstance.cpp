/*
 * Plays duel spells as routines and changes the duel's numbers at the matching moment of the show.
 * CastSpell sends a helpful spell to AccumSpellSequence and an attack or black spell to
 * AttackSequence; AddShots and ActivateComboShots start their own sequences. CastSpell and
 * AddShots raise spells_count, and their sequences must end in SpellDone, which lowers it and
 * resets the icon depth at 0. Objects can vanish while a routine waits, so icons and rays are held
 * by Ref and the duel, panel and sides are looked up again after waits. A missing prefab or panel
 * drops only the picture, while the numbers still change.
 */
#include "duel/SpellInstance.h"

#include "duel/DuelComponent.h"
#include "duel/DuelSpellIcon.h"
#include "duel/DuelSystem.h"
#include "duel/Spell.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "level/BaseLevel.h"
#include "level/LogicEvents.h"
#include "level/PlayStats.h"
#include "level/SFXManager.h"
#include "road/Ball.h"
#include "road/BallInfo.h"

#include <cmath>
#include <memory>

namespace bd {

namespace {

// Takes a pointer to a SoundDB member, so callers can name a clip without first checking that the
// database exists; without one nothing plays.
void PlayClip(std::string SoundDB::*clip) {
    if (const SoundDB* db = SoundDB::instance) SoundManager::Play(db->*clip);
}

// A null, inactive or completed tween counts as not playing, so a routine waiting on it goes on
// instead of hanging.
bool Playing(const TweenPtr& t) {
    return t && t->IsActive() && !t->IsComplete();
}

// The centre of the classic level's play zone in world units; the origin without a level.
Vec3 PlayZoneCenter() {
    const BaseLevel* level = BaseLevel::instance.get();
    if (!level) return Vec3{};
    const Rect& zone = level->playZoneRect;
    return Vec3{zone.x + zone.width * 0.5f, zone.y + zone.height * 0.5f, 0};
}

// On mobile the player's preference decides, elsewhere the game manager's graphics setting; the
// platform quality level is used only without a game manager.
bool HighQualityParticles() {
    const GameManager* gm = GameManager::instance.get();
    if (gm && gm->isMobile()) return GamePrefs::instance()->MOBILE_QLTY_PS_HIGH;
    return gm ? gm->highQualityGraph() : Platform::QualityLevel() > 0;
}

} // namespace

void SpellInstance::Start() {
    duel_component = DuelComponent::instance;
}

// Looks the duel component up again once the remembered one is gone. The result can still be null,
// so callers check it.
DuelComponent* SpellInstance::Duel() {
    if (!duel_component.alive()) duel_component = DuelComponent::instance;
    return duel_component.get();
}

// Points into the duel system itself, so the pointer must not be kept across a wait; the sequences
// call this again instead.
Personage* SpellInstance::Side(bool is_player) {
    DuelComponent* duel = Duel();
    if (!duel || !duel->system) return nullptr;
    return is_player ? &duel->system->player : &duel->system->enemy;
}

// Falls back to the world origin without a duel or panel, as do the two methods below; effects
// then still run, only at that place.
Vec3 SpellInstance::AvatarCenter(bool is_player) {
    DuelComponent* duel = Duel();
    const Gui_DuelPanel* panel = duel ? duel->guiPanel.get() : nullptr;
    return panel ? panel->GetAvatarCenter(is_player) : Vec3{};
}

Vec3 SpellInstance::PowerupCenter(bool is_player) {
    DuelComponent* duel = Duel();
    const Gui_DuelPanel* panel = duel ? duel->guiPanel.get() : nullptr;
    return panel ? panel->GetPoweupPanelCenter(is_player) : Vec3{};
}

Vec3 SpellInstance::BallsCenter(bool is_player) {
    DuelComponent* duel = Duel();
    const Gui_DuelPanel* panel = duel ? duel->guiPanel.get() : nullptr;
    return panel ? panel->GetBallsCenter(is_player) : Vec3{};
}

DuelSpellIcon* SpellInstance::SpawnIcon(const std::string& prefab, Vec3 at) {
    if (prefab.empty()) return nullptr;
    GameObject* go = Resources::Instantiate(prefab, &transform());
    if (!go) {
        Log::Error("Cannot instantiate Resource: " + prefab, this);
        return nullptr;
    }
    go->transform().SetPosition(at);
    DuelSpellIcon* icon = go->GetComponent<DuelSpellIcon>();
    if (!icon) {
        Log::Error("No DuelSpellIcon on " + prefab, this);
        // The instantiated object would otherwise stay in the scene with nobody holding it; icon
        // is null here, so the caller gets null.
        World::Destroy(go);
    }
    return icon;
}

// Removes the icon's whole object, not just the component, and does nothing to an icon that is
// already gone.
void SpellInstance::DestroyIcon(Ref<DuelSpellIcon>& icon) {
    if (DuelSpellIcon* alive = icon.get()) World::Destroy(alive->gameObject());
    icon.reset();
}

void SpellInstance::PlaySpellSound(SpellType type) {
    const BALL_TYPE color = ConvertSpellToBallType(type);
    if (color == BALL_TYPE::NONE) return;
    if (const BallInfo* info = GamePrefs::instance()->GetBall(color); info && !info->spellSound.empty())
        SoundManager::Play(info->spellSound);
}

// Called once at the end of each counted sequence. The depth offset goes back only when the last
// one ends, so icons of overlapping spells keep their layering.
void SpellInstance::SpellDone() {
    spells_count = std::max(0, spells_count - 1);
    if (spells_count == 0) DuelSpellIcon::OnSpellsClear();
}

BALL_TYPE SpellInstance::ConvertSpellToBallType(SpellType type) {
    switch (type) {
    case SpellType::ATTACK:
        return BALL_TYPE::COLOR3_RED;
    case SpellType::LIFE:
        return BALL_TYPE::COLOR2_GREEN;
    case SpellType::SHIELD:
        return BALL_TYPE::COLOR1_BLUE;
    case SpellType::REFLECTION:
        return BALL_TYPE::COLOR4_YELLOW;
    case SpellType::POWERUP:
        return BALL_TYPE::COLOR5_VIOLET;
    case SpellType::BLACKSPELL:
        return BALL_TYPE::COLOR7_BLACK;
    default:
        Log::Error("Spell " + SpellTypeName(type) + " not converted to ball type");
        return BALL_TYPE::NONE;
    }
}

// Scales down the particle limit of every system under the object, inactive children included. A
// limit of 25 at a factor of 0.5 gives 12.5 and so 12.
void SpellInstance::AdjustLowRes(GameObject* object) {
    if (!object || HighQualityParticles()) return;
    const float factor = GamePrefs::instance()->LOWRES_PS_EMIT_FACTOR;
    // The default rounding mode rounds a half to the even neighbour.
    for (ParticleSystem* ps : object->GetComponentsInChildren<ParticleSystem>(true))
        ps->maxParticles = static_cast<int>(std::nearbyint(static_cast<float>(ps->maxParticles) * factor));
}

// --- Casting -----------------------------------------------------------------------------------

void SpellInstance::CastSpell(bool is_player, const Spell& spell, Vec3 spawn_pos, bool afterBallCollapse) {
    // Nothing to show or apply; a negative value would heal the victim of an attack.
    if (spell.GetRoundedValue() <= 0) return;
    // Listeners hear of the spell before it is counted and before its sequence changes any number.
    LogicEvents::OnSpellCast.Raise(is_player, spell, spawn_pos, afterBallCollapse);
    spells_count += 1;
    switch (spell.type) {
    case SpellType::ATTACK:
        // The first argument is the attacking side; AttackSequence takes the other side as the
        // victim.
        StartRoutine(AttackSequence(is_player, spell, spawn_pos));
        break;
    case SpellType::BLACKSPELL:
        // The side that made the black run is its victim.
        StartRoutine(AttackSequence(!is_player, spell, spawn_pos));
        break;
    case SpellType::LIFE:
        StartRoutine(AccumSpellSequence(is_player, spell, spawn_pos, iconLifePrefab));
        break;
    case SpellType::SHIELD:
        StartRoutine(AccumSpellSequence(is_player, spell, spawn_pos, iconShieldPrefab));
        break;
    case SpellType::REFLECTION:
        StartRoutine(AccumSpellSequence(is_player, spell, spawn_pos, iconReflectionPrefab));
        break;
    case SpellType::POWERUP:
        StartRoutine(AccumSpellSequence(is_player, spell, spawn_pos, iconPowerupPrefab));
        break;
    default:
        Log::Error("Not supported spell!", this);
        // No sequence was started that could call SpellDone, so the count is taken back here.
        spells_count -= 1;
        break;
    }
}

// Shows the icon, applies the spell once the icon has appeared, then fades it out. The spell and
// prefab are taken by value because the routine outlives the CastSpell call, whose references
// could be gone by then.
Routine SpellInstance::AccumSpellSequence(bool is_player, Spell spell, Vec3 spawn_pos, std::string prefab) {
    Ref<DuelSpellIcon> icon(SpawnIcon(prefab, spawn_pos));
    PlaySpellSound(spell.type);
    if (DuelSpellIcon* shown = icon.get()) {
        const RoutineHandle appear = shown->StartRoutine(shown->StartIcon(
            spell.GetRoundedValue(), "+", spell.IsProcent(), iconLifeTime, iconMoveLen, is_player));
        co_await appear;
    }
    // Stands outside the icon checks, so the spell counts even when no icon could be made.
    if (DuelComponent* duel = Duel()) {
        duel->ApplyInstantSpell(is_player, spell);
        if (Gui_DuelPanel* panel = duel->guiPanel.get()) panel->SpawnAvatarNumber(is_player, spell);
    }
    if (DuelSpellIcon* shown = icon.get()) {
        const TweenPtr fade = shown->FadeOut(iconFadeTime, iconFadeMoveLen, addSpellFadeEasing);
        auto fading = [fade] { return Playing(fade); };
        co_await WaitWhile(fading);
    }
    DestroyIcon(icon);
    SpellDone();
}

// Runs in order: icon, power-up, flight, hit, reflection, clean-up. An attack of 5 with 3 power-up
// points hits with 8; against 50 shield and 25 reflection the victim loses 4 and 2 fly back. The
// victim's shield and reflection then drop to 0. A black spell skips the power-up, the shield and
// the reflection.
Routine SpellInstance::AttackSequence(bool is_player, Spell spell, Vec3 spawn_pos) {
    const bool is_attack = spell.type == SpellType::ATTACK;
    const bool victim_is_player = !is_player;
    const Vec3 target = AvatarCenter(victim_is_player);

    // The icon rises where the spell was made.
    Ref<DuelSpellIcon> icon(SpawnIcon(is_attack ? iconAttackPrefab : iconBlackSpell, spawn_pos));
    if (DuelSpellIcon* shown = icon.get()) {
        if (is_attack) shown->OrientTo(target);
        const RoutineHandle appear = shown->StartRoutine(shown->StartIcon(
            spell.GetRoundedValue(), is_attack ? "" : "-", false, iconLifeTime, iconMoveLen, is_player));
        co_await appear;
    }

    // The attacker's power-up is spent before the flight and strengthens the attack.
    bool strengthened = false;
    Personage* attacker = Side(is_player);
    if (is_attack && attacker && attacker->rpg_params.powerup > 0) {
        const int p = attacker->rpg_params.powerup;
        // Cleared before the next wait, so another attack of this side that starts meanwhile
        // cannot spend the same points.
        attacker->rpg_params.powerup = 0;
        if (DuelComponent* duel = Duel()) duel->NeedUpdateGUI();
        Vec3 at = spawn_pos;
        if (DuelSpellIcon* shown = icon.get()) {
            Transform& t = shown->transform();
            // The appear routine has moved the icon up, so the power-up ray aims at where it is
            // now, not at spawn_pos.
            at = t.position();
            const Vec3 base = t.localPosition();
            // A shake of 0.03 units each way for 3 seconds, 0.2 s a swing; not waited for.
            auto phase = std::make_shared<float>(0.0f);
            Transform* tp = &t;
            Tweens::FloatTo(
                tp, [phase] { return *phase; },
                [phase, tp, base](float k) {
                    *phase = k;
                    // k runs from 0 to 1 over the 3 seconds, which makes 3 / 0.2 = 15 full swings.
                    // The fade factor shrinks them to nothing, so the icon ends at its base
                    // position.
                    const float swing = std::sin(k * 3.0f / 0.2f * 6.2831853f);
                    const float fade = 1 - k;
                    tp->SetLocalPosition(base + Vec3{0.03f * swing * fade, 0.03f * swing * fade, 0});
                },
                1.0f, 3.0f)
                ->SetEase(Ease::Linear);
        }
        co_await FireRay(PowerupCenter(is_player), at, powerupRayPS);
        DestroyIcon(icon);
        // spell is this routine's own copy, so the caller's spell keeps its strength. The new icon
        // below and the hit both use the raised value.
        spell.value += static_cast<float>(p);
        icon = Ref<DuelSpellIcon>(SpawnIcon(iconAdwAttackPrefab, at));
        strengthened = true;
        PlayClip(&SoundDB::spellUsePowerup);
        if (DuelSpellIcon* shown = icon.get()) {
            shown->OrientTo(target);
            // Starts slightly too large, at 1.1, and rises only a third of the usual way, since it
            // takes the place of an icon that has already risen.
            const RoutineHandle appear = shown->StartRoutine(shown->StartIcon(
                spell.GetRoundedValue(), "", false, iconLifeTime, iconMoveLen / 3, is_player, 1.1f));
            co_await appear;
        }
    }

    // Flight.
    Vec3 from = spawn_pos;
    if (DuelSpellIcon* shown = icon.get()) {
        // The ray leaves from the risen icon; without an icon it leaves from spawn_pos.
        from = shown->transform().position();
        // Not waited for: the fade lasts rayFlyTime, as the ray's flight does. The icon covers
        // only the iconRayFlyFactor share of the way, so a factor of 0.25 takes it a quarter of
        // the distance.
        shown->FadeOut(rayFlyTime, (target - from) * iconRayFlyFactor, rayAnimationEasing);
    }
    DuelComponent* duel = Duel();
    Gui_DuelPanel* panel = duel ? duel->guiPanel.get() : nullptr;
    if (is_attack && panel) panel->ShowShieldReflectIcons(victim_is_player, true);
    PlaySpellSound(SpellType::ATTACK);
    // The hit follows when the ray arrives, or at once when there is no effect to show.
    co_await FireRay(from, target, strengthened ? adwAttackRayPS : is_attack ? attackRayPS : blackSpellPS);

    // Hit.
    SpawnAvatarPS(victim_is_player, hitPS);
    // The flight may have outlasted the duel or its panel, so the pointers from before the wait
    // are not used again.
    duel = Duel();
    panel = duel ? duel->guiPanel.get() : nullptr;
    Personage* victim = Side(victim_is_player);
    if (is_attack) {
        // Has to be asked before ResetShield further down, which can bring the shield to 0.
        if (victim && victim->rpg_params.shield > 0) {
            SpawnAvatarPS(victim_is_player, shieldPS);
            PlayClip(&SoundDB::spellUseShield);
        }
        if (panel) panel->HideShieldReflectIcons(victim_is_player);
        PlayClip(victim_is_player ? &SoundDB::playerDamage : &SoundDB::enemyDamage);
    } else {
        PlaySpellSound(SpellType::BLACKSPELL);
    }
    int reflected = 0;
    if (duel && is_attack) duel->CheckForNewSpell(spell);
    if (duel && victim) {
        int taken = 0;
        // For a black spell both flags are false, so it does its full damage and sends nothing
        // back. The number shown is the full hit, even when the victim had less life left.
        reflected = duel->ApplyAttack(*victim, spell.GetRoundedValue(), is_attack, is_attack, taken);
        duel->NeedUpdateGUI();
        if (panel) panel->SpawnAvatarNumber(victim_is_player, taken, "-", false, SpellType::ATTACK);
    }

    // The reflected part flies back and meets the attacker's own shield.
    if (reflected > 0) {
        if (panel) panel->ShowShieldReflectIcons(is_player, false);
        PlayClip(&SoundDB::spellUseReflect);
        co_await FireReflectRay(AvatarCenter(victim_is_player), AvatarCenter(is_player), reflectRayPS);
        duel = Duel();
        panel = duel ? duel->guiPanel.get() : nullptr;
        attacker = Side(is_player);
        if (attacker && attacker->rpg_params.shield > 0) SpawnAvatarPS(is_player, shieldPS);
        PlayClip(is_player ? &SoundDB::playerDamage : &SoundDB::enemyDamage);
        if (duel && attacker) {
            int taken = 0;
            // Reflection is not allowed here, so a returned hit cannot bounce between the sides
            // without end; the attacker's shield still lessens it.
            duel->ApplyAttack(*attacker, reflected, false, true, taken);
            if (panel) {
                panel->SpawnAvatarNumber(is_player, taken, "-", false, SpellType::ATTACK);
                panel->HideShieldReflectIcons(is_player);
            }
            // The returned hit uses up the attacker's shield like a normal one: 130 leaves 30,
            // anything up to 100 leaves 0.
            attacker->ResetShield();
            duel->NeedUpdateGUI();
        }
    }

    // An attack uses up the victim's shield and reflection.
    if (is_attack) {
        // Reached whether or not anything was reflected; a black spell leaves both values as they
        // were.
        if (Personage* hit = Side(victim_is_player)) {
            hit->ResetShield();
            hit->ResetReflect();
        }
        if (DuelComponent* d = Duel()) d->NeedUpdateGUI();
    }
    DestroyIcon(icon);
    SpellDone();
}

// --- Extra shots -------------------------------------------------------------------------------

void SpellInstance::AddShots(bool is_player, int count) {
    // The statistics count the shots at once, while the duel gets them only when the icon reaches
    // the balls panel.
    if (PlayStats* stats = PlayStats::instance)
        (is_player ? stats->playerAddBallsCount : stats->aiAddBallsCount) += count;
    spells_count += 1;
    StartRoutine(AddShotsSequence(is_player, count));
}

// The icon appears in the middle of the play zone and flies to the side's balls. The shots are
// added on arrival, or straight away if there is no icon, and the fade afterwards takes half the
// usual time.
Routine SpellInstance::AddShotsSequence(bool is_player, int count) {
    Ref<DuelSpellIcon> icon(SpawnIcon(iconAddShots, PlayZoneCenter()));
    if (DuelSpellIcon* shown = icon.get()) {
        const RoutineHandle appear =
            shown->StartRoutine(shown->StartIcon(count, "+", false, iconLifeTime, iconMoveLen, is_player));
        co_await appear;
    }
    if (DuelSpellIcon* shown = icon.get()) {
        const TweenPtr fly =
            shown->MoveScaleOut(addShotIconSpeed, BallsCenter(is_player), addShotIconScaleOut);
        auto flying = [fly] { return Playing(fly); };
        co_await WaitWhile(flying);
    }
    if (DuelComponent* duel = Duel()) duel->AddShots(is_player, count);
    if (DuelSpellIcon* shown = icon.get()) {
        const TweenPtr fade = shown->FadeOut(iconFadeTime * 0.5f, 0.0f, addSpellFadeEasing);
        auto fading = [fade] { return Playing(fade); };
        co_await WaitWhile(fading);
    }
    DestroyIcon(icon);
    SpellDone();
}

// --- Rays and avatar effects -------------------------------------------------------------------

Routine SpellInstance::FireRay(Vec3 from, Vec3 to, std::string ps) {
    // Ending early lets the awaiting attack go on without a flight.
    if (ps.empty()) co_return;
    // Added to both ends, so the ray keeps its depth offset all the way.
    const Vec3 depth{0, 0, rayZOffset};
    GameObject* made = SFXManager::CreateFX(ps, from + depth);
    if (!made) co_return;
    AdjustLowRes(made);
    Ref<GameObject> ray(made);
    const TweenPtr move = Tweens::MoveTo(made->transform(), to + depth, rayFlyTime);
    move->SetEase(rayAnimationEasing);
    auto flying = [move] { return Playing(move); };
    co_await WaitWhile(flying);
    // The delay leaves the effect in place for a moment after it arrives.
    if (GameObject* arrived = ray.get()) World::Destroy(arrived, 0.3f);
}

Routine SpellInstance::FireReflectRay(Vec3 from, Vec3 to, std::string ps) {
    if (ps.empty()) co_return;
    const Vec3 depth{0, 0, rayZOffset};
    from = from + depth;
    to = to + depth;
    // Pushes the midpoint sideways so that the ray bends: from (0, 0) to (4, 2) with an offset of
    // 1 the middle is (3, 1) instead of (2, 1).
    const Vec3 middle = (from + to) * 0.5f + Vec3{reflectRayXOffset, 0, 0};
    GameObject* made = SFXManager::CreateFX(ps, from);
    if (!made) co_return;
    AdjustLowRes(made);
    Ref<GameObject> ray(made);
    Transform* t = &made->transform();
    const std::vector<Vec3> path{from, middle, to};
    // The getter and setter share this value, and shared ownership keeps it alive for as long as
    // the tween holds them.
    auto progress = std::make_shared<float>(0.0f);
    const TweenPtr move = Tweens::FloatTo(
        t, [progress] { return *progress; },
        [progress, t, path](float k) {
            *progress = k;
            // k is the share of the whole path, 0 at the start and 1 at the end; the path was
            // copied into the setter.
            t->SetPosition(Tweens::CatmullRomAt(path, k));
        },
        1.0f, rayFlyTime);
    move->SetEase(rayAnimationEasing);
    auto flying = [move] { return Playing(move); };
    co_await WaitWhile(flying);
    // Ends the effect through SFXManager, unlike FireRay, which destroys its object after a delay.
    SFXManager::StopAndRelease(ray.get());
}

void SpellInstance::SpawnAvatarPS(bool is_player, const std::string& ps) {
    if (ps.empty()) return;
    if (GameObject* made = SFXManager::CreateFX(ps, AvatarCenter(is_player) + Vec3{0, 0, rayZOffset}))
        AdjustLowRes(made);
}

// --- Black balls and combo icons ---------------------------------------------------------------

void SpellInstance::ShowBlackBalls(const std::vector<Ball*>& balls, int blackStrengh) {
    if (blackSpellDamage.empty()) return;
    for (Ball* ball : balls) {
        // The list may hold null and balls of other colours; only black ones get a number.
        if (!ball || ball->type != BALL_TYPE::COLOR7_BLACK) continue;
        GameObject* number = Resources::Instantiate(blackSpellDamage, ball->transform().position());
        if (!number) continue;
        if (SpriteText* text = number->GetComponentInChildren<SpriteText>(true))
            DuelSpellIcon::SetNumberText(*text, "-", blackStrengh, false);
    }
}

void SpellInstance::ActivateComboShots(bool /*is_player*/, int count, Vec3 position) {
    // A count of 0 would give a grade of 0 and an index below the first prefab.
    if (count <= 0) return;
    // The picture stops at the fourth grade but the number does not: 6 shots show the fourth icon
    // with "+6".
    StartRoutine(ComboSequence(std::min(count, 4), count, position));
}

// Pure display: it is not counted in spells_count and so must not call SpellDone.
Routine SpellInstance::ComboSequence(int grade, int count, Vec3 position) {
    const std::string& prefab = comboIconPrefabs[static_cast<size_t>(grade - 1)];
    if (prefab.empty()) co_return;
    GameObject* made = Resources::Instantiate(prefab, position);
    if (!made) co_return;
    Ref<GameObject> go(made);
    SpriteText* text = made->GetComponentInChildren<SpriteText>(true);
    if (text) DuelSpellIcon::SetNumberText(*text, "+", count, false);
    Transform& t = made->transform();
    std::shared_ptr<Sequence> show = Tweens::NewSequence(&t);
    TweenPtr rise = Tweens::MoveTo(t, Vec3{0, comboIconRise, 0}, iconLifeTime);
    // Relative, so comboIconRise is a distance up from the spawn position rather than a place in
    // the world.
    rise->SetRelative().SetEase(Ease::OutQuad);
    show->Insert(0, rise);
    show->Insert(0, Tweens::ScaleTo(t, t.localScale() * 0.5f, iconLifeTime));
    // The text starts to fade as the rise and the shrinking to half size end. With a life time of
    // 1 and a fade time of 0.5 the sequence lasts 1.5 seconds.
    if (text)
        DuelSpellIcon::CreateFadeOutTweenParms(*text).InsertInto(*show, iconLifeTime, iconFadeTime,
                                                                 Ease::InQuad);
    const TweenPtr running = show;
    auto playing = [running] { return Playing(running); };
    co_await WaitWhile(playing);
    if (GameObject* done = go.get()) World::Destroy(done);
}

} // namespace bd
