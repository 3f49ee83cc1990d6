// Applying a level blob to the loaded empty level scene.
#include "level/LevelBlobLoader.h"

#include "duel/gui/AvatarIcon.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "editor/GameEditor.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "foundation/LocDB.h"
#include "level/AvatarsDB.h"
#include "level/BaseLevel.h"
#include "level/LevelBlob.h"
#include "road/BallManager.h"
#include "road/Graph.h"
#include "road/Layer.h"
#include "road/NCAddShotSpawner.h"
#include "road/PathMeshGenerator.h"
#include "road/Railroad.h"
#include "road/SpawnersList.h"
#include "road/SplinePath.h"
#include "screens/states/State_Upgrades.h"
#include "screens/states/States.h"
#include "tutorial/DialogShower.h"
#include "tutorial/IntroOutroSequences.h"

#include <exception>
#include <string>

namespace bd {

// ApplyRoads converts between the two enums with a plain static_cast, so their numbers have to
// agree. If Moving became 3 on one side and stayed 2 on the other, the build would stop here
// instead of roads quietly running in another mode. A mode added later needs its own clause,
// because the check covers just the names listed.
static_assert(static_cast<int>(LevelBlob::ROADMODE::KobKob) == static_cast<int>(Railroad::ROADMODE::KobKob) &&
                  static_cast<int>(LevelBlob::ROADMODE::KeepCenter) ==
                      static_cast<int>(Railroad::ROADMODE::KeepCenter) &&
                  static_cast<int>(LevelBlob::ROADMODE::Moving) ==
                      static_cast<int>(Railroad::ROADMODE::Moving) &&
                  static_cast<int>(LevelBlob::ROADMODE::MovingCycled) ==
                      static_cast<int>(Railroad::ROADMODE::MovingCycled) &&
                  static_cast<int>(LevelBlob::ROADMODE::SingleTrain) ==
                      static_cast<int>(Railroad::ROADMODE::SingleTrain),
              "blob road modes are stored by the railroads' values");

namespace {

constexpr const char* kDialogTemplate = "Dialog Template";
// Puts an object and everything below it on `layer`.
void SetLayerDeep(GameObject* go, int layer) {
    // Recursion reaches the children present at the time of the call; an object attached later
    // keeps its own layer.
    go->layer = layer;
    for (Transform* child : go->transform().children())
        SetLayerDeep(child->gameObject(), layer);
}

// The scene's one component of a kind, inactive objects included.
template <class T> T* SceneOne() {
    // Null when the scene has no such component, so callers test the result before using it.
    return World::FindObjectOfType<T>(true);
}

// Feeds two separate scene objects. Without a BallManager the modes and speed are skipped but the
// roads are still built; without a Graph the function stops, since the pieces need it as their
// parent.
void ApplyRoads(const LevelBlob& blob) {
    if (BallManager* balls = SceneOne<BallManager>()) {
        // The blob's modes replace whatever the scene held. The index in this list is the road
        // index, so the order of the blob's entries must be kept.
        balls->roadModes.clear();
        for (LevelBlob::ROADMODE m : blob.roadModes)
            balls->roadModes.push_back(static_cast<Railroad::ROADMODE>(m));
        balls->levelSpeedFactor = blob.levelSpeedFactor;
    } else {
        Log::Error("Level blob: the scene has no BallManager");
    }
    Graph* graph = SceneOne<Graph>();
    if (!graph) {
        Log::Error("Level blob: the scene has no road graph \"Graph\"");
        return;
    }
    // A bit mask over routes: 5 is binary 101 and enables routes 0 and 2, while the default of -1
    // has all bits set and enables every route the mask can express.
    graph->valid_path_mask = blob.roadMask;
    for (const LevelBlob::Road& road : blob.roads) {
        GameObject* go = GameObject::Create(road.splineName, &graph->transform());
        auto* piece = go->AddComponent<SplinePath>();
        // Points go in first, then the markers and table density, and ValidateSpline runs last so
        // that it sees the finished settings. A marker of -1 is passed on as it is and means not
        // set.
        piece->InitByPoints(road.splinePoints);
        piece->rollout_marker = road.rollout_distance;
        piece->nearhole_marker = road.nearhole_distance;
        piece->smooth = road.smoooth;
        piece->extended_markers = road.extendedMode;
        piece->ValidateSpline();
    }
}

// Places a created object under `parent` at the given local pose.
void Place(GameObject* go, Transform* parent, Vec3 position, Vec3 eulerAngles, Vec3 scale) {
    // With false, SetParent does not preserve the world pose. The three local setters below then
    // define the pose relative to the parent, or to the object's existing place in the hierarchy
    // when parent is null.
    if (parent) go->transform().SetParent(parent, false);
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalEulerAngles(eulerAngles);
    go->transform().SetLocalScale(scale);
}

// Groups and road meshes hang under the ground object, so their positions are relative to it. If
// the blob names no ground, or its template fails to load, they are created with a null parent and
// the rest of the scenery is still built. Heads are never put under the ground.
void ApplyScenery(const LevelBlob::Decoration& d) {
    // The layer the ground's background cache draws.
    const int layer = Layer::INDEX_RENDER_TO_FONE();
    GameObject* ground = nullptr;
    if (!d.groundName.empty()) {
        const std::string path = "LevelStuff/Fones/" + d.groundName;
        ground = Resources::Instantiate(path);
        if (!ground) Log::Error("Cannot instantiate Resource: " + path);
    }
    Transform* under = ground ? &ground->transform() : nullptr;
    for (size_t i = 0; i < d.groundGroups.size(); ++i) {
        const LevelBlob::Group& g = d.groundGroups[i];
        GameObject* group = GameObject::Create("Group" + std::to_string(i), under);
        // The blob's name replaces the index-based one given at creation, so two groups may end up
        // with the same name.
        group->name = g.name;
        group->transform().SetLocalPosition(g.position);
        for (const LevelBlob::GroundObject& o : g.objects) {
            // The try block sits inside the loop, so a failing object costs just itself: it is
            // logged and the next one in the group is still placed.
            try {
                GameObject* go = Resources::Instantiate(o.templateName);
                // A null result is turned into an exception so that a missing template and a
                // failure thrown while loading or placing end in the same log line.
                if (!go) throw std::runtime_error("no template " + o.templateName);
                Place(go, &group->transform(), o.position, o.eulerAngles, o.scale);
                if (Sprite* sprite = go->GetComponent<Sprite>()) {
                    // The blob stores a two-dimensional sprite scale; z is fixed at 1. This is
                    // separate from the transform scale set by Place, and objects without a Sprite
                    // ignore both the scale and the tint.
                    sprite->scale = Vec3{o.spriteScale.x, o.spriteScale.y, 1};
                    sprite->color = o.color;
                }
            } catch (const std::exception& e) {
                Log::Error(std::string("Level blob scenery object skipped: ") + e.what());
            }
        }
        // Has to come after the object loop, because SetLayerDeep walks the children that exist by
        // then. Groups keep their layers when there is no ground or the layer index is negative.
        if (ground && layer >= 0) SetLayerDeep(group, layer);
    }
    for (size_t i = 0; i < d.roads.size(); ++i) {
        GameObject* go = GameObject::Create("RoadFone" + std::to_string(i), under);
        if (layer >= 0) go->layer = layer;
        auto* mesh = go->AddComponent<PathMeshGenerator>();
        // The generator receives a clone rather than the blob's own parameters. They must be in
        // place before Generate, which takes no arguments and works from the component.
        mesh->genParams = d.roads[i].Clone();
        mesh->Generate();
    }
    for (const LevelBlob::Head& h : d.heads) {
        const std::string path = "LevelStuff/Heads/" + h.name;
        GameObject* head = Resources::Instantiate(path);
        if (!head) {
            Log::Error("Cannot instantiate Resource: " + path);
            continue;
        }
        // A null parent leaves the head where Instantiate put it in the hierarchy; just its local
        // pose is set.
        Place(head, nullptr, h.position, h.eulerAngles, h.scale);
    }
}

// An absent list and an empty one differ: without spawnParams the scene's spawners stay, while a
// present but empty list clears them and adds none.
void ApplySpawners(const LevelBlob& blob) {
    if (!blob.spawnParams) return;
    BallManager* balls = SceneOne<BallManager>();
    // The list is looked up on the BallManager's own object, so a SpawnersList elsewhere in the
    // scene is not found.
    SpawnersList* list = balls ? balls->GetComponent<SpawnersList>() : nullptr;
    if (!list) {
        Log::Error("Level blob: no SpawnersList on the ball manager's object");
        return;
    }
    list->spawners.clear();
    for (const LevelBlob::SpawnerParams& p : *blob.spawnParams) {
        TrainSpawnerToRoadLink link;
        // Init gets the spawn kind first; the road index and ball count are written afterwards, so
        // the blob's values stand whatever Init puts there.
        link.Init(p.type);
        link.abs_road_index = p.abs_road_index;
        link.balls_count = p.balls_count;
        list->spawners.push_back(std::move(link));
    }
}

// The avatar's background number, as the blob was checked against.
int BackgroundOf(const std::string& avatarPath) {
    // The catalog's lookup function is optional. Without one every avatar gets number 1, which is
    // the first background slot in AddDialog.
    const LevelBlobCatalog& catalog = LevelBlobLoader::Catalog();
    return catalog.backgroundOf ? catalog.backgroundOf(avatarPath) : 1;
}

// The background is loaded from the portrait's own folder. For "A/B/hero" the last slash is at
// index 3, so the folder is "A/B/", and a frame named "f1" gives "A/B/f1". A path without a slash
// gives the bare frame name. Null when the avatar database cannot be loaded.
TexturePtr BackgroundTexture(const std::string& avatarPath) {
    const AvatarsDB* db = Resources::LoadAsset<AvatarsDB>("AvatarsDB");
    if (!db) return nullptr;
    const std::string frame = db->GetFoneFrameByAvatarFrame(Resources::BaseName(avatarPath));
    const size_t slash = avatarPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : avatarPath.substr(0, slash + 1);
    return Resources::Load<Texture>(folder + frame);
}

// Adds the dialog's texts of the current language; false (logged) for keys and texts that differ.
bool AddDialogTexts(const LevelBlob::Dialog& dialog) {
    // All languages are checked before any text is added, so a mismatch in a language the player
    // does not use also rejects the dialog, and LocDB is never left with part of it.
    for (const LevelBlob::LocStrings& s : dialog.locStrings)
        if (s.texts.size() != dialog.locIDs.size()) {
            Log::Error("Dialog localization invalid, keys != strings for: " + s.langID);
            return false;
        }
    LocDB* db = LocDB::Instance();
    if (!db) return true;
    const std::string lang = LocDB::curLangID();
    for (const LevelBlob::LocStrings& s : dialog.locStrings) {
        // The first entry for the current language is used and later duplicates are ignored. If no
        // entry matches, nothing is added and the dialog is still accepted.
        if (s.langID != lang) continue;
        for (size_t i = 0; i < dialog.locIDs.size(); ++i)
            db->AddEntry(s.langID, dialog.locIDs[i], s.texts[i]);
        // Refreshed once, after the whole batch of keys is in.
        db->RefreshCache();
        break;
    }
    return true;
}

// One dialog object appended to `sequence`; false when the apply step must stop.
bool AddDialog(IntroOutroSequences& sequences, const LevelBlob::Dialog& dialog, const char* name,
               IntroOutroSequences::Sequence& sequence) {
    // Texts come before the object, so rejected texts leave no dialog object behind. A missing
    // template, in contrast, is logged and answers true, letting the remaining dialogs and steps
    // go on.
    if (!AddDialogTexts(dialog)) return false;
    GameObject* go = Resources::Instantiate(kDialogTemplate, &sequences.transform());
    if (!go) {
        Log::Error(std::string("Cannot instantiate Resource: ") + kDialogTemplate);
        return true;
    }
    go->name = name;
    sequence.emplace_back(go);
    DialogShower* shower = go->GetComponentInChildren<DialogShower>(true);
    if (!shower) return true;
    shower->dialogIDPrefix = dialog.dialogID;
    shower->avatars.clear();
    // One empty slot per avatar, filled by background number and not by avatar order; slots that
    // no avatar points to stay null.
    shower->avatarFones.assign(dialog.avatars.size(), nullptr);
    for (const std::string& avatar : dialog.avatars) {
        shower->avatars.push_back(Resources::Load<Texture>(avatar));
        const int bg = BackgroundOf(avatar);
        // Background numbers start at 1. With three avatars, number 2 fills slot 1 and number 4 is
        // ignored; when two avatars share a number, the later one's texture remains.
        if (bg >= 1 && static_cast<size_t>(bg) <= shower->avatarFones.size())
            shower->avatarFones[static_cast<size_t>(bg - 1)] = BackgroundTexture(avatar);
    }
    shower->avatarMirror = dialog.mirrors;
    return true;
}

// A false answer ends the whole apply step. It comes from a missing sequences component or from
// dialog texts that do not match their keys; dialogs absent from the blob are simply passed over.
bool ApplyDialogs(const LevelBlob& blob) {
    IntroOutroSequences* sequences = SceneOne<IntroOutroSequences>();
    if (!sequences) {
        Log::Error("Where is IntroOutroSequences component?");
        return false;
    }
    if (blob.beginDialog &&
        !AddDialog(*sequences, *blob.beginDialog, "IntroDialog", sequences->introSequence))
        return false;
    if (blob.winDialog && !AddDialog(*sequences, *blob.winDialog, "WinDialog", sequences->winSequence))
        return false;
    if (blob.looseDialog &&
        !AddDialog(*sequences, *blob.looseDialog, "LooseDialog", sequences->looseSequence))
        return false;
    // Both calls follow the three dialogs, so they work on sequences that already contain them. An
    // early return above skips both.
    sequences->addLastComics();
    sequences->Init();
    return true;
}

// The duel panel's portraits show the blob's avatars; the upgrades state remembers the opponent.
void ApplyAvatars(const LevelBlob& blob) {
    Gui_DuelPanel* panel = SceneOne<Gui_DuelPanel>();
    if (!panel) return;
    if (AvatarIcon* enemy = panel->enemyGui.avatar.get()) enemy->SetSprite(blob.enemyAvatarName);
    States::get_upgrades.avatarName = blob.enemyAvatarName;
    if (AvatarIcon* player = panel->playerGui.avatar.get()) player->SetSprite(blob.playerAvatarName);
}

void ApplyShotSpawners(const LevelBlob& blob) {
    for (NCAddShotSpawner* s : World::FindObjectsOfType<NCAddShotSpawner>(true)) {
        // Anything but PLAYER takes the enemy settings. A side the blob leaves out keeps the
        // scene's own values.
        const auto& from = s->targetSide == NCAddShotSpawner::TARGET_SIDE::PLAYER ? blob.playerShotSpawner
                                                                                  : blob.enemyShotSpawner;
        if (!from) continue;
        s->minTriggerCollapses = from->minTriggerCollapses;
        s->spawnCountsForCollapses = from->spawnCountsForCollapses;
        s->countsStepMultiplier = from->countsStepMultiplier;
    }
}

} // namespace

// An empty path means no tutorial. The created object is not kept here, just tested for null, and
// a failed load does not stop the caller.
void LevelBlobLoader::ApplyTutorial(const LevelBlob& blob) {
    if (!blob.tutorial.empty() && !Resources::Instantiate(blob.tutorial))
        Log::Error("Cannot instantiate Resource: " + blob.tutorial);
}

// Runs the scenery step alone, the same one the full apply uses. It adds objects without removing
// earlier ones, so running both on one scene builds the scenery twice.
void LevelBlobLoader::ApplyDecoration(const LevelBlob& blob) {
    ApplyScenery(blob.decoration);
}

// Order matters in places: the blob's play parameters go in before the level's parameter file,
// which can then override them. Nothing is rolled back on failure, so a false answer from the
// dialogs leaves the roads, scenery, avatars and spawners applied, while the shot spawners keep
// their scene values.
bool LevelBlobLoader::ApplyLoadedLevelToCurrentScene(const LevelBlob* blob, int levelNum) {
    if (!blob) return false;
    if (!blob->music.empty()) {
        if (BaseLevel* level = SceneOne<BaseLevel>()) level->music = Resources::Load<AudioClip>(blob->music);
    }
    ApplyTutorial(*blob);
    ApplyRoads(*blob);
    ApplyScenery(blob->decoration);
    ApplyAvatars(*blob);
    ApplySpawners(*blob);
    GameEditor::ExportToLevel(blob->levelPlayParams, levelNum);
    // The level's parameter file, when the designers or the server gave one, over the blob's own.
    GameEditor::ApplyLevelParamsToLevel(levelNum);
    if (!ApplyDialogs(*blob)) return false;
    ApplyShotSpawners(*blob);
    Log::Info("Level blob " + std::to_string(levelNum) + " applied");
    return true;
}

} // namespace bd
