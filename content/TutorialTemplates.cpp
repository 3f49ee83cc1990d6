/*
 * Builds the tutorial lessons and registers each under a path made from its level number, along
 * with the ball highlight that several lessons refer to by template name. A lesson is built in
 * three steps: Lesson creates the root switched off with its component, the builder fills the
 * fields with objects from Child, Picture and Tip, and Finish switches the root on. The builders
 * for levels 152 and 177 also search the running world for an object to point at, so they must run
 * after the level's objects exist.
 */
#include "content/TutorialTemplates.h"

#include "content/GameSkin.h"
#include "content/art/TutorialArt.h"
#include "content/duel/DuelCharacters.h"
#include "duel/Spell.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "level/special/Candle.h"
#include "level/special/CircleStopper.h"
#include "road/Ball.h"
#include "road/Bonus.h"
#include "tutorial/Tutorial1.h"
#include "tutorial/Tutorial12.h"
#include "tutorial/Tutorial18.h"
#include "tutorial/Tutorial19.h"
#include "tutorial/Tutorial2.h"
#include "tutorial/Tutorial20.h"
#include "tutorial/Tutorial21.h"
#include "tutorial/Tutorial3.h"
#include "tutorial/Tutorial4.h"
#include "tutorial/Tutorial5.h"
#include "tutorial/TutorialTooltip.h"

#include <functional>
#include <string>

namespace bd {

namespace {

// Over the balls (their highlight) and the field; the hand and the mouse over both.
constexpr int kZoneOrder = 3;
constexpr int kHighlightOrder = 5;
constexpr int kHandOrder = 45;
// The sliding launcher's line.
constexpr float kLauncherY = -4.5f;
// The hint text on the light bubble.
constexpr Color kInk{0.25f, 0.15f, 0.08f, 1};

// `at` is relative to the parent. Passing active = false hides the child from the start, as Tip
// does.
GameObject* Child(GameObject* parent, const std::string& name, Vec3 at, bool active = true) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    go->transform().SetLocalPosition(at);
    go->SetActive(active);
    return go;
}

// Shows one frame of the shared tutorial atlas on a child object of its own, so a lesson can move
// or hide it apart from the rest. `order` places it among the sorting orders above.
Ref<GameObject> Picture(GameObject* parent, const std::string& name, const char* frame, Vec3 at, int order,
                        Vec3 scale = Vec3::One(), Color color = Color::White()) {
    GameObject* go = Child(parent, name, at);
    go->transform().SetLocalScale(scale);
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(TutorialArt::Atlas(), frame);
    s->sortingOrder = order;
    s->color = color;
    return Ref<GameObject>(go);
}

// A hidden hint bubble with the text of `locID`, anchored at its object.
Ref<TutorialTooltip> Tip(GameObject* parent, const std::string& name, const std::string& locID, Vec3 at) {
    GameObject* go = Child(parent, name, at, false);
    auto* tip = go->AddComponent<TutorialTooltip>();
    tip->windowStyle = GameSkin::kTooltipBox;
    tip->label.locID = locID;
    tip->label.rect = Rect(8, 4, 320, 0);
    tip->label.style.baseStyle = GameSkin::kTooltipText;
    tip->label.style.fontSize = 22;
    tip->label.style.textAnchor = TextAnchor::UpperLeft;
    tip->label.style.textColor = kInk;
    tip->labelTopOffset = -6;
    tip->fromTargetOffset = Vec2{0, 12};
    tip->arrowTexture = Resources::Load<Texture>(GameSkin::kTooltipArrow);
    tip->arrowToWindowOffset = Vec2{18, -3};
    tip->usePlayZone = true;
    // With no horizontal radius the bubble only bobs up and down.
    tip->moveAnimator.xRadius = 0;
    tip->moveAnimator.yRadius = 3;
    tip->moveAnimator.yTimeScale = 3;
    return Ref<TutorialTooltip>(tip);
}

// The lesson object: built switched off so that its creation step runs once every field is set.
template <class T> T* Lesson(int level, int id, GameObject*& root) {
    // The builder needs both objects, so the component is returned and the root comes back through
    // the reference. `level` gives the object its name and fills levelFor; `id` is separate and
    // may differ from it, as 13 does for level 15.
    root = GameObject::Create(TutorialTemplates::LessonPath(level));
    root->SetActive(false);
    T* lesson = root->AddComponent<T>();
    lesson->tutorialID = id;
    lesson->levelFor = level;
    return lesson;
}

// Has to be a builder's last step: switching the root on lets the lesson's creation step run, and
// a field set after that would come too late for it.
GameObject* Finish(GameObject* root) {
    root->SetActive(true);
    return root;
}

GameObject* BallHighlight() {
    GameObject* go = GameObject::Create(TutorialTemplates::kHighlight);
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(TutorialArt::Atlas(), "Highlight");
    s->sortingOrder = kHighlightOrder;
    // The size is derived from the ball's radius, so the highlight grows and shrinks with the
    // balls if that radius changes.
    const float scale = Ball::RADIUS() * 2.4f / 0.96f;
    go->transform().SetLocalScale(Vec3{scale, scale, 1});
    return go;
}

// The drag hints hang under DragShow and the fire hints under FireZone, so the lesson can show or
// hide either group through one object.
GameObject* Level1() {
    GameObject* root = nullptr;
    auto* t = Lesson<Tutorial1>(1, 1, root);
    GameObject* drag = Child(root, "DragShow", Vec3{0, 0, 0});
    t->dragShowObjects = Ref<GameObject>(drag);
    t->dragZoneHighlight = Picture(drag, "DragZone", "Zone", Vec3{0, kLauncherY, 0.1f}, kZoneOrder,
                                   Vec3{8, 1.2f, 1}, Color{1, 0.9f, 0.4f, 0.6f});
    t->handSprite = Picture(drag, "Hand", "Hand", Vec3{-0.9f, kLauncherY + 0.1f, -0.2f}, kHandOrder);
    t->mouseSprite = Picture(drag, "Mouse", "Mouse", Vec3{1.2f, kLauncherY + 0.2f, -0.2f}, kHandOrder);
    t->dragTooltip = Tip(drag, "DragTooltip", "TUTOR1_DRAG", Vec3{0, kLauncherY + 1, 0});
    // Tip leaves its bubble switched off. This one is switched on so that it appears together with
    // the drag group.
    t->dragTooltip->gameObject()->SetActive(true);
    t->ballHighlightPrefab = TutorialTemplates::kHighlight;
    // No target is looked up here, so the hint starts at the origin and placing it is left to the
    // lesson.
    t->targetTooltip = Tip(root, "TargetTooltip", "TUTOR1_TARGET", Vec3::Zero());
    GameObject* fire = Child(root, "FireZone", Vec3{0, kLauncherY, 0.1f});
    t->fireZoneHighlight = Ref<GameObject>(fire);
    Picture(fire, "Band", "Zone", Vec3{0, 0, 0}, kZoneOrder, Vec3{1.6f, 1.2f, 1}, Color{1, 0.6f, 0.3f, 0.6f});
    t->fireHandSprite = Picture(fire, "FireHand", "Hand", Vec3{0.7f, 0.1f, -0.3f}, kHandOrder);
    t->fireMouseSprite = Picture(fire, "FireMouse", "Mouse", Vec3{1.2f, 0.2f, -0.3f}, kHandOrder);
    // Placed in the root's coordinates first, at y = -4.5 + 1 = -3.5. The change of parent below
    // keeps that place in the world, which puts the hint 1 above the fire zone.
    t->fireTooltip = Tip(root, "FireTooltip", "TUTOR1_FIRE", Vec3{0, kLauncherY + 1, 0});
    // The fire hint goes along with the fire zone.
    t->fireTooltip->transform().SetParent(&fire->transform(), true);
    t->enemyLifeTooltip = Tip(root, "EnemyLifeTooltip", "TUTOR1_ENEMY_LIFE", Vec3::Zero());
    t->playerFigureName = DuelCharacters::kPlayerName;
    return Finish(root);
}

// Serves levels 2, 12 and 15; level 2 passes false for onlySwap and the others true. The
// step-count hint is made in either case, so the field is set even when just the swap is taught.
GameObject* SwapLesson(int level, int id, bool onlySwap) {
    GameObject* root = nullptr;
    auto* t = Lesson<Tutorial2>(level, id, root);
    t->showOnlySwapTutor = onlySwap;
    t->speedToX0 = 4;
    t->ballChangeZone = Picture(root, "SwapZone", "Zone", Vec3{0, kLauncherY, 0.1f}, kZoneOrder,
                                Vec3{1.6f, 1.6f, 1}, Color{0.5f, 0.8f, 1, 0.6f});
    t->handSprite = Picture(root, "Hand", "Hand", Vec3{0.9f, kLauncherY + 0.5f, -0.2f}, kHandOrder);
    t->mouseSprite = Picture(root, "Mouse", "Mouse", Vec3{1.6f, kLauncherY, -0.2f}, kHandOrder);
    // Hidden in the scene; the lesson keeps it so.
    t->mouseSprite->SetActive(false);
    t->handDragLength = 0.6f;
    t->handDragPeriod = 0.6f;
    t->ballChangeTooltip = Tip(root, "SwapTooltip", "TUTOR2_SWAP", Vec3{0, kLauncherY + 1, 0});
    t->stepCountTooltip = Tip(root, "StepCountTooltip", "TUTOR2_STEPS", Vec3::Zero());
    return Finish(root);
}

// The add-ball hint has a fixed place, 1 above the launcher's line at y = -3.5, while the health
// and stars hints start at the origin.
GameObject* Level3() {
    GameObject* root = nullptr;
    auto* t = Lesson<Tutorial3>(3, 3, root);
    t->ballHighlightPrefab = TutorialTemplates::kHighlight;
    t->healthTooltip = Tip(root, "HealthTooltip", "TUTOR3_HEALTH", Vec3::Zero());
    t->stepProgress = Tip(root, "StarsTooltip", "TUTOR3_STARS", Vec3::Zero());
    t->stepAddBall = Tip(root, "AddBallTooltip", "TUTOR3_ADD_BALL", Vec3{0, kLauncherY + 1, 0});
    t->addBallShowTime = 2;
    return Finish(root);
}

// One lesson class covers three spells, told apart by the spell, the ball colour and the text.
// `key` is a stem for two text keys: "TUTOR4_SHIELD" becomes "TUTOR4_SHIELD_BALLS" and
// "TUTOR4_SHIELD_PANEL", so a new spell needs both texts.
GameObject* SpellLesson(int level, int id, SpellType spell, BALL_TYPE colour, const char* key) {
    GameObject* root = nullptr;
    auto* t = Lesson<Tutorial4>(level, id, root);
    t->targetUISpell = spell;
    t->ballType = colour;
    t->ballHighlightPrefab = TutorialTemplates::kHighlight;
    t->ballTooltip = Tip(root, "BallTooltip", std::string(key) + "_BALLS", Vec3::Zero());
    t->guiTooltip = Tip(root, "PanelTooltip", std::string(key) + "_PANEL", Vec3::Zero());
    return Finish(root);
}

GameObject* Level7() {
    GameObject* root = nullptr;
    auto* t = Lesson<Tutorial19>(7, 7, root);
    t->ballType = BALL_TYPE::COLOR8_REDGREEN;
    t->ballHighlightPrefab = TutorialTemplates::kHighlight;
    t->ballTooltip = Tip(root, "BallTooltip", "TUTOR19_BALLS", Vec3::Zero());
    return Finish(root);
}

GameObject* Level8() {
    GameObject* root = nullptr;
    auto* t = Lesson<Tutorial21>(8, 8, root);
    // No colour is given here; the balls are described by the bonus they carry instead.
    t->ballType = BALL_TYPE::NONE;
    t->bonusType = BONUS_TYPE::TIME_BOMB;
    t->ballHighlightPrefab = TutorialTemplates::kHighlight;
    t->ballTooltip = Tip(root, "BallTooltip", "TUTOR21_TIME_BOMB", Vec3::Zero());
    return Finish(root);
}

// The number in a lesson class is not the level's: level 9 uses Tutorial20 and level 11 uses
// Tutorial12. Register shows which builder belongs to which level.
GameObject* Level9() {
    GameObject* root = nullptr;
    auto* t = Lesson<Tutorial20>(9, 9, root);
    t->tooltip = Tip(root, "Tooltip", "TUTOR20_TURN_END", Vec3{0, kLauncherY + 1, 0});
    return Finish(root);
}

GameObject* Level11() {
    GameObject* root = nullptr;
    auto* t = Lesson<Tutorial12>(11, 11, root);
    t->tooltip = Tip(root, "Tooltip", "TUTOR12_BLACK", Vec3{0, kLauncherY + 1, 0});
    t->waitAfterShow = 2;
    return Finish(root);
}

// The roulette level's lesson points at its first amulet's marker; made after the amulets.
GameObject* Level152() {
    GameObject* root = nullptr;
    auto* t = Lesson<Tutorial5>(152, 14, root);
    CircleStopper* sphere = World::FindObjectOfType<CircleStopper>();
    // The position is read once, while the lesson is built. Without a CircleStopper both hints
    // stay at the origin and the reference is empty.
    const Vec3 at = sphere ? sphere->transform().position() : Vec3::Zero();
    t->sphere = Ref<CircleStopper>(sphere);
    t->sphereTooltip = Tip(root, "SphereTooltip", "TUTOR5_SPHERE", at);
    t->distanceTooltip = Tip(root, "DistanceTooltip", "TUTOR5_DISTANCE", at);
    t->waitAfterShoot = 2;
    t->maxDistanceTooltip = 2.5f;
    return Finish(root);
}

// The candles level's lesson points at the candle the first collapse puts out; made after them.
GameObject* Level177() {
    GameObject* root = nullptr;
    auto* t = Lesson<Tutorial18>(177, 15, root);
    Candle* first = nullptr;
    // The name is tried first because a search by type does not say which of several candles it
    // returns. The type search steps in when there is no "Candle0" or when that object has no
    // Candle component. If it finds nothing either, the hint goes to the origin and the reference
    // stays empty.
    if (GameObject* go = World::Find("Candle0")) first = go->GetComponent<Candle>();
    if (!first) first = World::FindObjectOfType<Candle>();
    t->candle = Ref<Candle>(first);
    t->tooltip =
        Tip(root, "CandleTooltip", "TUTOR18_CANDLE", first ? first->transform().position() : Vec3::Zero());
    return Finish(root);
}

} // namespace

// Makes both the template's name and the root object's name, so the two agree. Level 7 gives
// kFolder followed by "/Level7".
std::string TutorialTemplates::LessonPath(int level) {
    return std::string(kFolder) + "/Level" + std::to_string(level);
}

void TutorialTemplates::Register() {
    // This single check stands for the whole set: once the highlight is registered, the lessons
    // count as registered too. Registering the highlight elsewhere would therefore keep them out.
    if (Resources::HasTemplate(kHighlight)) return;
    Resources::RegisterTemplate(kHighlight, BallHighlight);
    // std::function lets plain builders and lambdas with fixed arguments go through one path. The
    // level given here must match the one inside the builder, since the first makes the template
    // path and the second sets the object's name and levelFor.
    const auto add = [](int level, std::function<GameObject*()> make) {
        Resources::RegisterTemplate(LessonPath(level), std::move(make));
    };
    add(1, Level1);
    add(2, [] { return SwapLesson(2, 2, false); });
    add(3, Level3);
    add(4, [] { return SpellLesson(4, 4, SpellType::SHIELD, BALL_TYPE::COLOR1_BLUE, "TUTOR4_SHIELD"); });
    add(5,
        [] { return SpellLesson(5, 5, SpellType::REFLECTION, BALL_TYPE::COLOR4_YELLOW, "TUTOR4_REFLECT"); });
    add(6, [] { return SpellLesson(6, 6, SpellType::POWERUP, BALL_TYPE::COLOR5_VIOLET, "TUTOR4_POWERUP"); });
    add(7, Level7);
    add(8, Level8);
    add(9, Level9);
    add(11, Level11);
    add(12, [] { return SwapLesson(12, 12, true); });
    // From here on the lesson id no longer equals the level: 15 has id 13, 152 has 14 and 177 has
    // 15. The ids stay distinct, so a new lesson needs an unused one.
    add(15, [] { return SwapLesson(15, 13, true); });
    add(152, Level152);
    add(177, Level177);
}

} // namespace bd
