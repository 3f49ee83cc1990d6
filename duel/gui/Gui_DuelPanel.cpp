/*
 * Shows both sides of a duel and animates what differs between two refreshes. Init and
 * ReInitSystem fill the widgets and keep clones of the two Personage records; UpdateInfo compares
 * the live records with these clones and takes a new clone after a change, so a change is played
 * once. Init also builds the overlay sequences that the show and hide methods restart later, so it
 * has to come before them. Both sides run through the same code, with PlayerGui as the data and an
 * is_player flag as the selector. Portraits come from the level-loaded event in a duel against the
 * AI and from avatar numbers in a network game, where Update swaps in a picture that arrives late.
 */
#include "duel/gui/Gui_DuelPanel.h"

#include "duel/DuelSpellIcon.h"
#include "duel/DuelSystem.h"
#include "duel/Spell.h"
#include "duel/SpellInstance.h"
#include "duel/gui/AvatarIcon.h"
#include "duel/gui/BallsGUI.h"
#include "duel/gui/DuelIconTextPanel.h"
#include "duel/gui/DuelPanelProgress.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"
#include "level/AvatarsDB.h"
#include "level/LevelsDB.h"
#include "level/LogicEvents.h"
#include "net/Avatars.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "profile/Profile.h"
#include "screens/states/State_LocalMPStatistic.h"
#include "screens/states/State_Upgrades.h"
#include "screens/states/States.h"

namespace bd {

namespace {

// Accepts null, so optional editor references can be passed straight from get().
void Show(Renderer* r, bool on) {
    if (r) r->SetEnabled(on);
}

// A colour tween of an overlay through its sprite, from `from` (read once) to `to`.
TweenPtr OverlayColor(Sprite& s, Color from, Color to, float time) {
    // The setter keeps a Ref instead of the bare reference, so a tween step after the sprite is
    // gone writes nothing.
    Ref<Sprite> overlay(&s);
    // The getter returns the captured constant and not the sprite's live colour, so the fade has
    // the same start whatever colour an interrupted tween left behind.
    return Tweens::ColorTo(
        TweenTarget(&s.color, &s), [from] { return from; },
        [overlay](const Color& c) {
            if (overlay) overlay->color = c;
        },
        to, time);
}

// Builds the show and hide sequences of one overlay from its own scale and colour, once; none without it.
void BuildOverlaySequences(Sprite* s, float time, float startScale, std::shared_ptr<Sequence>& show,
                           std::shared_ptr<Sequence>& hide) {
    // Built once because the scale and colour read below become the overlay's resting look. Init
    // runs again through ReInitSystem, and reading them then could catch an overlay shrunken or
    // faded by its own tween.
    if (!s || (show && hide)) return;
    Transform& t = s->transform();
    const Vec3 scale = t.localScale();
    const Color own = s->color;
    // Transparent white, not the sprite's own colour with zero alpha: a tinted overlay also moves
    // towards white as it fades out.
    const Color clear{1, 1, 1, 0};
    Transform* tr = &t;

    show = Tweens::NewSequence(s);
    // With the default start scale of 0.7 and an own scale of 2, the overlay grows from 1.4 to 2
    // while it fades in.
    const Vec3 from = scale * startScale;
    TweenPtr grow = Tweens::To<Vec3>(
        TweenTarget(tr), [from] { return from; }, [tr](const Vec3& v) { tr->SetLocalScale(v); }, scale, time);
    grow->SetEase(Ease::OutBounce);
    // Both tweens are inserted at 0 so that growth and fade run side by side.
    show->Insert(0, grow);
    show->Insert(0, OverlayColor(*s, clear, own, time));
    // Auto-kill is off because ShowShieldReflectIcons restarts this same object each time the
    // overlay appears.
    show->SetAutoKill(false);
    show->Rewind();

    hide = Tweens::NewSequence(s);
    hide->Insert(0, OverlayColor(*s, own, clear, time));
    Ref<Sprite> overlay(s);
    // The renderer goes off only when the fade has ended. HideShieldReflectIcons relies on this:
    // it takes an enabled renderer as the sign that the overlay is up.
    hide->OnComplete([overlay] { Show(overlay.get(), false); });
    hide->SetAutoKill(false);
    hide->Rewind();
}

// Prefers the database held by the game manager and loads the asset by name when there is no
// manager or it holds none. The result can still be null, which InitEnemyAvatar checks.
const LevelsDB* Levels() {
    if (const GameManager* gm = GameManager::instance.get())
        if (const LevelsDB* db = gm->levelsDB.get()) return db;
    return Resources::LoadAsset<LevelsDB>("LevelsDB");
}

// The built-in avatar of a network player's number; the first one for a number out of range.
const AvatarsDB::Avatar* NetAvatar(int avatarId) {
    const AvatarsDB* db = Resources::LoadAsset<AvatarsDB>("AvatarsDB");
    const Avatars avatars = Avatars::Default();
    // Entry 0 is the fallback for unknown numbers, so without it there is nothing to return. With
    // it, a number such as -1 that the set lacks ends up as entry 0.
    if (!db || !avatars.Has(0)) return nullptr;
    return db->FindByFrameId(avatars.FrameOf(avatars.Has(avatarId) ? avatarId : 0));
}

} // namespace

// --- One side ------------------------------------------------------------------------------------

void Gui_DuelPanel::PlayerGui::Init(const Personage& personage) {
    if (DuelPanelProgress* gauge = progressBar.get()) gauge->InitInfo(personage.init_life);
    if (DuelIconTextPanel* p = panelAttack.get()) p->SetNum(personage.rpg_params.powerup, false, true);
    if (DuelIconTextPanel* p = panelReflect.get()) p->SetNum(0, false, true);
    if (DuelIconTextPanel* p = panelShield.get()) p->SetNum(0, false, true);
    Show(shieldAvatar.get(), false);
    Show(reflectAvatar.get(), false);
    BuildOverlaySequences(shieldAvatar.get(), showShieldReflectTime, shieldReflectStartScale, show_shieldSeq,
                          hide_shieldSeq);
    BuildOverlaySequences(reflectAvatar.get(), showShieldReflectTime, shieldReflectStartScale,
                          show_reflectSeq, hide_reflectSeq);
}

// The result is also null when the matching plate was not set in the editor, so a known kind is no
// promise of a plate.
DuelIconTextPanel* Gui_DuelPanel::PlayerGui::GetPanelForSpell(SpellType spell) const {
    switch (spell) {
    case SpellType::SHIELD:
        return panelShield.get();
    case SpellType::REFLECTION:
        return panelReflect.get();
    case SpellType::POWERUP:
        return panelAttack.get();
    default:
        return nullptr;
    }
}

// The grow tween writes through a raw Transform pointer, so the sequences are ended together with
// the panel. Clearing the pointers matters too: BuildOverlaySequences skips a pair that still
// exists.
void Gui_DuelPanel::PlayerGui::KillSequences() {
    for (std::shared_ptr<Sequence>* seq :
         {&show_shieldSeq, &hide_shieldSeq, &show_reflectSeq, &hide_reflectSeq}) {
        if (*seq) (*seq)->Kill();
        seq->reset();
    }
}

// --- Life cycle ----------------------------------------------------------------------------------

void Gui_DuelPanel::Awake() {
    if (!spellInstance.alive()) spellInstance = gameObject()->GetComponentInChildren<SpellInstance>(true);
}

void Gui_DuelPanel::OnDestroy() {
    // Both handlers capture `this`; replacing the subscriptions with empty ones drops them before
    // the panel is gone.
    changePlayerSub_ = EventSubscription();
    levelLoadedSub_ = EventSubscription();
    playerGui.KillSequences();
    enemyGui.KillSequences();
}

void Gui_DuelPanel::Update() {
    // Repeated every frame, so the map is switched off again even if something else activates it
    // during the duel.
    if (GameObject* map = jMap.get()) map->SetActive(false);
    // The opponent's downloaded picture, once its download has ended.
    if (States::net_main.loadEnemyAvatar.exchange(false)) {
        // The flag is read and cleared in one step, so each time it is raised the picture is
        // handled once.
        const TexturePtr& picture = FBHelper::instance()->enemyAvatar;
        // A negative number stands for a downloaded picture. An opponent with a built-in avatar
        // keeps it even if a texture is present.
        if (Connector::instance()->enemyAvatarId < 0 && picture) CreateFBAvatar(enemyGui, picture, false);
    }
}

void Gui_DuelPanel::Init(DuelSystem* duelSystem) {
    system = duelSystem;
    if (system) {
        enemyGui.Init(system->enemy);
        playerGui.Init(system->player);
        // The widgets already show these numbers, so the clones make the first UpdateInfo animate
        // only what has changed since this point.
        old_enemy = system->enemy.Clone();
        old_player = system->player.Clone();
    }
    if (!spellInstancePrefab.empty()) {
        GameObject* go = Resources::Instantiate(spellInstancePrefab, &transform());
        // The caster found in Awake is replaced only when the new object really carries a
        // SpellInstance; otherwise it stays and the failure is logged.
        if (SpellInstance* caster = go ? go->GetComponentInChildren<SpellInstance>(true) : nullptr)
            spellInstance = caster;
        else
            Log::Error("Cannot instantiate Resource: " + spellInstancePrefab, this);
    }
    Show(playerRegenHP.get(), false);
    Show(plusOneParameter.get(), false);
    changePlayerSub_ = LogicEvents::OnChangePlayer.Add([this](bool is_player) { OnChangePlayer(is_player); });
    // Network avatar numbers can be read right away. Against the AI the portrait depends on the
    // level number, which arrives with the event.
    if (GameManager::IsMutliPlayerGame())
        InitNetworkAvatars();
    else
        levelLoadedSub_ = LogicEvents::OnLevelLoaded.Add([this](int level) { InitEnemyAvatar(level); });
    if (GameObject* map = jMap.get()) map->SetActive(false);
    Show(xButtonIcon.get(), false);
}

void Gui_DuelPanel::ReInitSystem(DuelSystem* duelSystem) {
    // Null is stored as well, which turns UpdateInfo and ShowShieldReflectIcons into calls that
    // leave the sides alone. The event subscriptions are not touched here, so the handlers are not
    // added a second time.
    system = duelSystem;
    if (!system) return;
    enemyGui.Init(system->enemy);
    playerGui.Init(system->player);
    old_enemy = system->enemy.Clone();
    old_player = system->player.Clone();
}

void Gui_DuelPanel::OnChangePlayer(bool is_player) {
    if (BallsGUI* row = (is_player ? playerBallsGui : enemyBallsGui).get()) row->Ping();
}

// --- Refresh -------------------------------------------------------------------------------------

void Gui_DuelPanel::UpdateInfo(int regenHP) {
    if (system) {
        // A new clone is taken only after a difference was shown; without it the same change would
        // blink and be counted again on the next refresh.
        if (UpdateGui(enemyGui, system->enemy, old_enemy, false)) old_enemy = system->enemy.Clone();
        if (UpdateGui(playerGui, system->player, old_player, true)) old_player = system->player.Clone();
    }
    if (SpriteText* label = playerRegenHP.get()) {
        // Zero hides the label instead of showing "+0"; an amount of 3 shows "+3".
        if (regenHP == 0) {
            Show(label, false);
        } else {
            Show(label, true);
            label->text = "+" + std::to_string(regenHP);
        }
    }
}

// Only life, powerup, reflect and shield are compared; a change elsewhere in the record returns
// false. If the player's shield goes from 2 to 5, DeffenseP1 grows by 3, the plate gets 5 and the
// portrait blinks in kShieldRaised. If it then drops to 0, the plate is updated with its last
// argument true, with no blink and no change to the statistics.
bool Gui_DuelPanel::UpdateGui(PlayerGui& gui, const Personage& personage, const Personage& old,
                              bool is_player) {
    const RPGParams& now = personage.rpg_params;
    const RPGParams& was = old.rpg_params;
    State_LocalMPStatistic& stats = States::local_mp_Statistic;
    AvatarIcon* avatar = gui.avatar.get();
    bool changed = false;
    if (now.life != was.life) {
        changed = true;
        if (DuelPanelProgress* gauge = gui.progressBar.get()) gauge->SetProgress(personage, old);
        if (avatar) avatar->Blink(now.life > was.life ? kLifeGained : kLifeLost);
    }
    if (now.powerup != was.powerup) {
        changed = true;
        // The statistics add up gains only, so spending the value later does not lower the total.
        // The player counts as P1 and the enemy as P2.
        if (now.powerup > was.powerup)
            (is_player ? stats.AmplifyP1 : stats.AmplifyP2) += now.powerup - was.powerup;
        if (DuelIconTextPanel* p = gui.panelAttack.get()) p->SetNum(now.powerup, true, now.powerup == 0);
        if (avatar && now.powerup > was.powerup) avatar->Blink(kPowerupRaised);
    }
    if (now.reflect != was.reflect) {
        changed = true;
        if (now.reflect > was.reflect)
            (is_player ? stats.ReflectDamageP1 : stats.ReflectDamageP2) += now.reflect - was.reflect;
        if (DuelIconTextPanel* p = gui.panelReflect.get()) p->SetNum(now.reflect, true, now.reflect == 0);
        if (avatar && now.reflect > was.reflect) avatar->Blink(kReflectRaised);
    }
    if (now.shield != was.shield) {
        changed = true;
        if (now.shield > was.shield)
            (is_player ? stats.DeffenseP1 : stats.DeffenseP2) += now.shield - was.shield;
        if (DuelIconTextPanel* p = gui.panelShield.get()) p->SetNum(now.shield, true, now.shield == 0);
        if (avatar && now.shield > was.shield) avatar->Blink(kShieldRaised);
    }
    return changed;
}

void Gui_DuelPanel::UpdateStepCounters(int player_steps, int enemy_steps, bool is_player) {
    // The two rows get opposite flags, so one of them is marked as current and the other is not.
    if (BallsGUI* row = playerBallsGui.get()) row->SetCurrentCounter(player_steps, is_player);
    if (BallsGUI* row = enemyBallsGui.get()) row->SetCurrentCounter(enemy_steps, !is_player);
}

// --- Positions -----------------------------------------------------------------------------------

Vec3 Gui_DuelPanel::GetAvatarCenter(bool is_player) const {
    // Without a portrait the panel's own position is returned, so callers need no check for a
    // missing widget. The next two methods fall back the same way.
    const AvatarIcon* avatar = Gui(is_player).avatar.get();
    return avatar ? avatar->transform().position() : transform().position();
}

Vec3 Gui_DuelPanel::GetPoweupPanelCenter(bool is_player) const {
    const DuelIconTextPanel* plate = Gui(is_player).panelAttack.get();
    return plate ? plate->transform().position() : transform().position();
}

Vec3 Gui_DuelPanel::GetBallsCenter(bool is_player) const {
    const BallsGUI* row = (is_player ? playerBallsGui : enemyBallsGui).get();
    return row ? row->GetTargetPos() : transform().position();
}

void Gui_DuelPanel::DoReposition(float left, float right) {
    // The side panels are found by child name; renaming them in the scene makes this call skip
    // them. Only x is replaced, so their height and depth stay.
    if (Transform* p = transform().Find("Player Panel")) {
        Vec3 at = p->position();
        at.x = left;
        p->SetPosition(at);
    }
    if (right == 0) return;
    if (Transform* e = transform().Find("Enemy Panel")) {
        Vec3 at = e->position();
        at.x = right;
        e->SetPosition(at);
    }
}

// --- Overlays ------------------------------------------------------------------------------------

void Gui_DuelPanel::ShowShieldReflectIcons(bool is_player, bool show_reflection) {
    if (!system) return;
    const RPGParams& p = (is_player ? system->player : system->enemy).rpg_params;
    if (p.shield == 0 && p.reflect == 0) return;
    PlayerGui& gui = Gui(is_player);
    if (p.shield > 0 && gui.shieldAvatar.alive()) {
        Show(gui.shieldAvatar.get(), true);
        // Rewound before the show sequence starts, because both write the sprite's colour. A hide
        // still running would fade the overlay again and switch its renderer off on completion.
        if (gui.hide_shieldSeq) gui.hide_shieldSeq->Rewind();
        if (gui.show_shieldSeq) gui.show_shieldSeq->Restart();
    }
    if (show_reflection && p.reflect > 0 && gui.reflectAvatar.alive()) {
        Show(gui.reflectAvatar.get(), true);
        if (gui.hide_reflectSeq) gui.hide_reflectSeq->Rewind();
        if (gui.show_reflectSeq) gui.show_reflectSeq->Restart();
    }
}

void Gui_DuelPanel::HideShieldReflectIcons(bool is_player) {
    PlayerGui& gui = Gui(is_player);
    // An overlay that is already off is skipped, so its fade does not run unseen.
    if (Sprite* s = gui.shieldAvatar.get(); s && s->enabled() && gui.hide_shieldSeq) {
        // The show sequence is stopped first so that the two do not fight over the colour. The
        // fade then begins at the full colour, even if the overlay was only half shown.
        if (gui.show_shieldSeq) gui.show_shieldSeq->Pause();
        gui.hide_shieldSeq->Restart();
    }
    if (Sprite* s = gui.reflectAvatar.get(); s && s->enabled() && gui.hide_reflectSeq) {
        if (gui.show_reflectSeq) gui.show_reflectSeq->Pause();
        gui.hide_reflectSeq->Restart();
    }
}

// --- Flying numbers ------------------------------------------------------------------------------

std::string Gui_DuelPanel::GetNumPrefab(SpellType spell) const {
    switch (spell) {
    case SpellType::ATTACK:
        return attackNumber;
    case SpellType::LIFE:
        return lifeNumber;
    case SpellType::SHIELD:
        return shieldNumber;
    case SpellType::REFLECTION:
        return reflectionNumber;
    case SpellType::POWERUP:
        return powerupNumber;
    default:
        Log::Info("NumPrefab not used for spell " + SpellTypeName(spell), this);
        return std::string();
    }
}

void Gui_DuelPanel::SpawnAvatarNumber(bool is_player, const Spell& spell) {
    SpawnAvatarNumber(is_player, spell.GetRoundedValue(), "+", spell.IsProcent(), spell.type);
}

void Gui_DuelPanel::SpawnAvatarNumber(bool is_player, int num, const std::string& prefix, bool need_procent,
                                      SpellType spell) {
    const std::string prefab = GetNumPrefab(spell);
    // Covers both a kind that has no number and a kind whose template was left empty in the
    // editor.
    if (prefab.empty()) return;
    const Vec3 at = GetAvatarCenter(is_player) - transform().forward() * 3.0f;
    GameObject* go = Resources::Instantiate(prefab, at, Quat::Identity(), &transform());
    if (!go) {
        Log::Error("Cannot instantiate Resource: " + prefab, this);
        return;
    }
    go->transform().SetPosition(at);
    SpriteText* text = go->GetComponentInChildren<SpriteText>(true);
    if (text) DuelSpellIcon::SetNumberText(*text, prefix, num, need_procent);
    Transform& t = go->transform();
    std::shared_ptr<Sequence> seq = Tweens::NewSequence(&t);
    TweenPtr rise = Tweens::MoveTo(t, Vec3{0, avatarNumberOffset, 0}, avatarNumberTime);
    // Relative makes the vector a distance to travel; otherwise the number would head for that
    // fixed point. By default it rises 1 unit in 1 second.
    rise->SetRelative().SetEase(Ease::OutCubic);
    seq->Insert(0, rise);
    // The fade fills the second half of the flight: with a time of 1 it runs from 0.5 to 1 and
    // ends together with the rise.
    if (text)
        DuelSpellIcon::CreateFadeOutTweenParms(*text).InsertInto(*seq, avatarNumberTime * 0.5f,
                                                                 avatarNumberTime * 0.5f, Ease::Linear);
    // The number is a child of the panel and may be destroyed with it before the sequence ends;
    // the Ref then gives null and nothing is destroyed twice.
    Ref<GameObject> number(go);
    seq->OnComplete([number] {
        if (GameObject* n = number.get()) World::Destroy(n);
    });
}

// --- Portraits -----------------------------------------------------------------------------------

void Gui_DuelPanel::InitEnemyAvatar(int level) {
    const LevelsDB* db = Levels();
    // Levels count from 1 while the array counts from 0: level 1 reads entry 0, and with 20
    // entries level 21 is ignored and the portrait stays as it was.
    if (!db || level < 1 || level > static_cast<int>(db->descArray.size())) return;
    const std::string& name = db->descArray[static_cast<size_t>(level - 1)].enemyAvatarName;
    if (AvatarIcon* avatar = enemyGui.avatar.get()) avatar->SetSprite(name);
    // Stored even when the panel has no portrait widget, because Gui_EnemyStatsPanel waits for
    // this name before it draws the opponent.
    States::get_upgrades.avatarName = name;
}

void Gui_DuelPanel::InitAnimAvatars(bool player, const std::string& name) {
    PlayerGui& gui = Gui(player);
    AvatarIcon* avatar = gui.avatar.get();
    if (!avatar) return;
    // For a name "Knight" the player's template is "MultiPlayer/Knight_A" and the opponent's
    // "Knight_A".
    const std::string path = player ? "MultiPlayer/" + name + "_A" : name + "_A";
    // An animated version is optional; without one the still portrait remains visible.
    if (!Resources::HasTemplate(path)) return;
    GameObject* anim =
        player ? Resources::Instantiate(path, &avatar->transform()) : Resources::Instantiate(path);
    if (anim) Show(avatar->GetSprite(), false);
}

void Gui_DuelPanel::InitNetworkAvatars() {
    const Profile* profile = Profile::current.get();
    const int playerId = profile ? profile->avatarId : 0;
    // A negative number without a loaded picture falls through to NetAvatar, which gives the first
    // built-in avatar.
    if (playerId < 0 && FBHelper::avatar) {
        CreateFBAvatar(playerGui, FBHelper::avatar, true);
    } else if (const AvatarsDB::Avatar* entry = NetAvatar(playerId)) {
        if (AvatarIcon* avatar = playerGui.avatar.get()) {
            avatar->SetSprite(entry->frameId);
            InitAnimAvatars(true, entry->frameId);
            avatar->UpdateFone();
        }
    }
    const int enemyId = Connector::instance()->enemyAvatarId;
    const TexturePtr& enemyPicture = FBHelper::instance()->enemyAvatar;
    // The opponent's picture may still be downloading here. The built-in fallback is then used,
    // and Update calls CreateFBAvatar once the picture is there.
    if (enemyId < 0 && enemyPicture) {
        CreateFBAvatar(enemyGui, enemyPicture, false);
    } else if (const AvatarsDB::Avatar* entry = NetAvatar(enemyId)) {
        if (AvatarIcon* avatar = enemyGui.avatar.get()) {
            avatar->SetSprite(entry->frameId);
            InitAnimAvatars(false, entry->frameId);
            avatar->UpdateFone();
        }
    }
}

void Gui_DuelPanel::CreateFBAvatar(PlayerGui& gui, const TexturePtr& texture, bool isPlayer) {
    AvatarIcon* avatar = gui.avatar.get();
    if (!avatar || !texture) return;
    // The opponent's icon is reused because this can run from InitNetworkAvatars and again from
    // Update; a second object would lie over the first.
    GameObject* go = isPlayer ? nullptr : enemyFBAvatar.get();
    if (!go) {
        go = Resources::Instantiate("SocialAvatarIcon", &avatar->transform());
        // Without the picture's template the still portrait stays.
        if (!go) return;
        go->transform().SetLocalPosition(Vec3{-0.01f, -0.01f, 0});
        if (!isPlayer) enemyFBAvatar = go;
    }
    // The still portrait is hidden only now that its replacement exists, so a failed load does not
    // leave an empty frame.
    Show(avatar->GetSprite(), false);
    if (Renderer* r = go->GetComponentInChildren<Renderer>(true)) r->material()->SetMainTexture(texture);
}

} // namespace bd
