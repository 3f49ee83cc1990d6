/*
 * Builds the level's on-screen controls in code and offers the new-achievement popup as a
 * template. AddLevelHud makes the button set, the options button and the money counter, and for a
 * duel also the message that is handed to DuelComponent. The bonus buttons, the money panel and
 * the message are created inactive, filled in and then switched on, so their fields are set before
 * activation. Pictures come from the shared art or are drawn here and found again by name through
 * Resources. PrefetchLevelHud can run earlier to have the money plate ready, but AddLevelHud does
 * not depend on it.
 */
#include "content/HudTemplates.h"

#include "content/AchievementTemplates.h"
#include "content/GameSkin.h"
#include "content/OptionsTemplates.h"
#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "content/art/Painter.h"
#include "duel/DuelComponent.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/render/Texture.h"
#include "engine/resources/Prefetch.h"
#include "engine/resources/Resources.h"
#include "map/hud/BonusPlanka.h"
#include "map/hud/BonusSpriteButton.h"
#include "map/hud/CatchCoinsMessage.h"
#include "map/hud/GameButtonsArray.h"
#include "map/hud/Gui_ShowNewAchieves.h"
#include "map/hud/MoneyPanel.h"
#include "map/menus/Gui_OptionsCallButton.h"
#include "screens/gui/EasyHider.h"
#include "tutorial/TutorialTooltip.h"

namespace bd {

namespace {

// Over the field and the balls, under the duel panel (50 and up).
constexpr int kOrder = 40;

// The position is relative to the parent, so nested offsets add up.
GameObject* Child(GameObject* parent, const std::string& name, Vec3 at) {
    GameObject* go = GameObject::Create(name, &parent->transform());
    go->transform().SetLocalPosition(at);
    return go;
}

// A null atlas leaves the sprite without a picture, but its colour and order are still set.
Sprite* AddSprite(GameObject* go, const SpriteAtlasPtr& atlas, const std::string& frame, int order,
                  Color color = Color::White()) {
    auto* s = go->AddComponent<Sprite>();
    if (atlas) s->SetSprite(atlas, frame);
    s->color = color;
    s->sortingOrder = order;
    return s;
}

// The HUD's common lettering: a vertical gradient from white to pale yellow with a dark outline,
// readable over a busy field.
SpriteText* AddText(GameObject* go, float size, int order) {
    auto* t = go->AddComponent<SpriteText>();
    t->size = size;
    t->topColor = Color::White();
    t->bottomColor = Color{1, 0.9f, 0.55f, 1};
    t->outline = true;
    t->outlineColor = Color{0.1f, 0.05f, 0.02f, 1};
    t->outlineWidth = 0.05f;
    t->sortingOrder = order;
    return t;
}

// Adds sideways sliding by x units; a negative x hides to the left. The duration is the shared
// kHideTime.
void AddHider(GameObject* go, float x) {
    auto* h = go->AddComponent<EasyHider>();
    h->hideOffset = Vec3{x, 0, 0};
    h->timeToHide = HudTemplates::kHideTime;
}

constexpr const char* kHudAtlas = "Hud/Atlas";

// The drawing function captures nothing and paints into its own Image, so it does not depend on
// the scene or on when it is run.
void RegisterHudAtlas() {
    Prefetch::RegisterItem<SpriteAtlas>(kHudAtlas, [] {
        Image back(160, 56, 0);
        Painter p(back);
        p.FillRoundRect({0, 0, 160, 56}, 26, Color{0.95f, 0.8f, 0.35f, 0.9f});
        // The dark plate is inset by 3 pixels on each side, and its radius shrinks by the same 3
        // (26 to 23), which keeps the golden rim equally wide around the corners.
        p.FillRoundRect({3, 3, 154, 50}, 23, Color{0.1f, 0.07f, 0.14f, 0.85f});
        return SpriteAtlas::Pack(kHudAtlas, {{"MoneyBack", back}}, 64, false);
    });
}

// The HUD's own pictures: the money counter's plate.
SpriteAtlasPtr HudAtlas() {
    // Registering here as well lets the load work when PrefetchLevelHud has not run. The same name
    // may therefore be registered more than once.
    RegisterHudAtlas();
    return Resources::Load<SpriteAtlas>(kHudAtlas);
}

// One bonus button: background, icon, count in a frame, strength text, lock picture and lock message.
BonusSpriteButton* MakeBonusButton(GameObject* bar, BONUS bonus, int index) {
    // Icons of the bonuses have an atlas of their own; the marker, plus and lock come from the
    // common one.
    const SpriteAtlasPtr icons = Resources::Load<SpriteAtlas>("Art/BonusIcons");
    const SpriteAtlasPtr common = Art::Icons();
    // Buttons stack downwards from the bar's origin: with a step of 0.8, index 2 sits at y = -1.6.
    GameObject* go = Child(bar, "Bonus" + std::to_string(static_cast<int>(bonus)),
                           Vec3{0, -HudTemplates::kBarStep * static_cast<float>(index), 0});
    // Stays inactive until the last field is set, so the button is not activated half wired.
    go->SetActive(false);
    auto* b = go->AddComponent<BonusSpriteButton>();
    b->bonus = bonus;
    b->hideNumberPlusOnDisabled = true;
    b->activateFX = "FX/Sparks";
    // From here the sorting order rises from the background (kOrder) to the lock (kOrder + 5), and
    // the local z falls along with it. Keep the two in step when adding a layer.
    b->buttonBackground = AddSprite(Child(go, "Background", Vec3{0, 0, 0.02f}), common, "Marker", kOrder,
                                    Color{0.2f, 0.25f, 0.4f, 0.8f});
    // The four state pictures share one frame, place and order and differ only in tint and
    // opacity.
    b->normalSprite = AddSprite(Child(go, "Normal", Vec3{0, 0, 0.01f}), common, "Marker", kOrder + 1,
                                Color{1, 1, 1, 0.35f});
    b->overSprite = AddSprite(Child(go, "Over", Vec3{0, 0, 0.01f}), common, "Marker", kOrder + 1,
                              Color{1, 1, 0.7f, 0.6f});
    b->pressedSprite = AddSprite(Child(go, "Pressed", Vec3{0, 0, 0.01f}), common, "Marker", kOrder + 1,
                                 Color{1, 0.8f, 0.4f, 0.8f});
    b->disabledSprite = AddSprite(Child(go, "Disabled", Vec3{0, 0, 0.01f}), common, "Marker", kOrder + 1,
                                  Color{0.5f, 0.5f, 0.5f, 0.35f});
    b->iconSprite = AddSprite(Child(go, "Icon", Vec3{0, 0, 0}), icons, "", kOrder + 2);
    GameObject* frame = Child(go, "NumberFrame", Vec3{0.3f, -0.28f, -0.01f});
    AddSprite(frame, common, "Marker", kOrder + 3, Color{0.1f, 0.1f, 0.15f, 0.9f});
    b->numberSprite = AddText(Child(frame, "Number", Vec3{0, 0, -0.01f}), 0.26f, kOrder + 4);
    // The offset counts from the number frame, not from the button: 0.3 + 0.2 puts the plus at x =
    // 0.5 on the button.
    b->plusSprite = AddSprite(Child(frame, "Plus", Vec3{0.2f, 0, -0.01f}), common, "Plus", kOrder + 4);
    // For other bonuses textSprite is left unset here, so code that uses it has to allow for that.
    if (bonus == BONUS::ATTACK || bonus == BONUS::LIFE)
        b->textSprite = AddText(Child(go, "Strength", Vec3{-0.25f, 0.28f, -0.01f}), 0.22f, kOrder + 4);
    b->disabledIcon = AddSprite(Child(go, "Lock", Vec3{0, 0, -0.02f}), common, "Lock", kOrder + 5);
    GameObject* over = Child(go, "OverFX", Vec3{0, 0, 0.03f});
    // The glow shares its sorting order with the background; its z of 0.03 against 0.02 is what
    // tells them apart.
    AddSprite(over, Art::Fx(), "Glow", kOrder, Color{1, 0.9f, 0.5f, 0.7f});
    over->SetActive(false);
    b->overFX = over;
    // The icon is the one sprite entered in the button's list for state colours.
    b->stateColorList.emplace_back(b->iconSprite.get());

    // The blink: the normal sprite's alpha pulses.
    auto* anim = go->AddComponent<Animation>();
    b->animationNeedUsing = anim;

    // The lock message is a child of the button but starts inactive, so activating the button
    // below does not show it.
    GameObject* tipGo = Child(go, "LockMessage", Vec3{0.4f, 0.3f, 0});
    tipGo->SetActive(false);
    auto* tip = tipGo->AddComponent<TutorialTooltip>();
    tip->windowStyle = GameSkin::kTooltipBox;
    tip->label.rect = Rect(8, 4, 300, 0);
    tip->label.style.baseStyle = GameSkin::kTooltipText;
    tip->label.style.fontSize = 20;
    tip->label.style.textAnchor = TextAnchor::UpperLeft;
    tip->fromTargetOffset = Vec2{0, 10};
    tip->arrowTexture = Resources::Load<Texture>(GameSkin::kTooltipArrow);
    tip->usePlayZone = true;
    b->blockingMessage = tip;
    go->SetActive(true);
    return b;
}

// The hider sits on the bar object, so the buttons, being its children, slide away together with
// it.
void MakeBonusBar(GameObject* set, GameButtonsArray* buttons) {
    GameObject* bar = Child(set, "BonusPlanka", Vec3{HudTemplates::kBarX, HudTemplates::kBarTop, -1});
    AddHider(bar, HudTemplates::kBarHideX);
    auto* planka = bar->AddComponent<BonusPlanka>();
    planka->useSlideOutMode = true;
    planka->slideXOffset = 1.6f;
    planka->slideYOffset = 1.5f;
    planka->slideTopOffset = 1.2f;
    planka->slideScaleZoom = 1.6f;
    planka->slideEasy = Ease::OutBack;
    planka->slideTime = 0.3f;
    int i = 0;
    // Walks the enum by value with both ends included, so the bonuses must stay contiguous between
    // ADD_STEP and PLUS_ONE_TO_ALL. The counter i starts at 0 whatever the first enum value is,
    // which puts the first button at the top of the bar.
    for (int b = static_cast<int>(BONUS::ADD_STEP); b <= static_cast<int>(BONUS::PLUS_ONE_TO_ALL); ++b)
        planka->buttons.emplace_back(MakeBonusButton(bar, static_cast<BONUS>(b), i++));
    buttons->bonusWheel = planka;
}

// The counter is a separate root object placed in world coordinates, not a child of the button
// set, so it does not move with the set.
void MakeMoneyPanel() {
    GameObject* go = GameObject::Create("MoneyPanel");
    go->SetActive(false);
    go->transform().SetPosition(Vec3{HudTemplates::kMoneyX, HudTemplates::kMoneyY, -1});
    auto* panel = go->AddComponent<MoneyPanel>();
    panel->shiftMoney = HudTemplates::kMoneyShift;
    panel->disableInGrayMode = false;
    AddSprite(Child(go, "Back", Vec3{0.3f, 0, 0.02f}), HudAtlas(), "MoneyBack", kOrder);
    GameObject* coin = Child(go, "Coin", Vec3{-0.55f, 0, 0});
    // Scaling the coin's own object leaves the size of the plate and the text alone.
    coin->transform().SetLocalScale(Vec3{0.7f, 0.7f, 1});
    panel->icon = AddSprite(coin, Art::Icons(), "Coin", kOrder + 1);
    panel->text = AddText(Child(go, "Text", Vec3{0.45f, 0, -0.01f}), 0.45f, kOrder + 2);
    go->SetActive(true);
}

// The duel object must already be in the world; if none is found, no message is made.
void MakeCatchCoinsMessage() {
    DuelComponent* duel = World::FindObjectOfType<DuelComponent>(true);
    if (!duel) return;
    GameObject* go = GameObject::Create("CatchCoinsMessage");
    go->SetActive(false);
    auto* message = go->AddComponent<CatchCoinsMessage>();
    message->rect = Rect{0, 300, 0, 90};
    message->color = Color{1, 0.85f, 0.25f, 1};
    message->fromAlpha = 0.25f;
    message->blinkPeriod = 0.6f;
    message->easyType = Ease::InOutSine;
    message->shadowOffset = 3;
    message->style.fontSize = 56;
    message->style.alignment = TextAnchor::MiddleCenter;
    message->guiDepth = -20;
    // The message switches itself off once made.
    go->SetActive(true);
    // The reference is handed over so that the duel can reach the object even though it is
    // inactive by now.
    duel->catchMessage = go;
}

// Two golden trumpets crossing above the achievement's frame.
TexturePtr TrumpetsTexture() {
    constexpr const char* kName = "Hud/Trumpets";
    // A texture already registered under this name is returned as it is, so the drawing below is
    // skipped on later calls.
    if (TexturePtr t = Resources::Load<Texture>(kName)) return t;
    Image img(256, 128, 0);
    Painter p(img);
    const Color gold{1, 0.82f, 0.3f, 1}, dark{0.7f, 0.45f, 0.1f, 1};
    // The right trumpet mirrors the left about x = 128: 10 becomes 246 and 60 becomes 196. Change
    // both sides together.
    p.FillPolygon({{10, 20}, {60, 50}, {60, 70}, {10, 100}}, gold);
    p.Line({60, 60}, {128, 110}, 10, dark);
    p.FillPolygon({{246, 20}, {196, 50}, {196, 70}, {246, 100}}, gold);
    p.Line({196, 60}, {128, 110}, 10, dark);
    auto t = std::make_shared<Texture>(kName, img);
    Resources::Register<Texture>(kName, t);
    return t;
}

// Found by name or drawn and registered, the same way as the trumpets.
TexturePtr FrameTexture() {
    constexpr const char* kName = "Hud/AchieveFrame";
    if (TexturePtr t = Resources::Load<Texture>(kName)) return t;
    Image img(128, 128, 0);
    Painter p(img);
    p.FillRoundRect(Rect(0, 0, 128, 128), 18, Color{1, 0.82f, 0.3f, 1});
    p.FillRoundRect(Rect(10, 10, 108, 108), 12, Color{0, 0, 0, 0});
    auto t = std::make_shared<Texture>(kName, img);
    Resources::Register<Texture>(kName, t);
    return t;
}

// The template's factory; each call makes a new window object.
GameObject* ShowNewAchieves() {
    GameObject* go = GameObject::Create(HudTemplates::kShowNewAchieves);
    auto* w = kit::Window<Gui_ShowNewAchieves>(go, Rect(0, 0, 420, 440), "NEW_ACHIEVES_HEADER");
    w->needCloseBtn = false;
    w->closeOutsideWindowClick = false;
    w->closeButtonRect = Rect(96, 300, 180, 56);
    // Centred on the button: both have their middle at (186, 328). The trumpets and the frame
    // below are centred on x = 186 too.
    w->closeButtonIconRect = Rect(166, 308, 40, 40);
    w->closeButtonIcon = Art::Texture("Gui/Close");
    w->achieveTrubiRect = Rect(58, 10, 256, 128);
    w->achieveTrubiTexture = TrumpetsTexture();
    w->achieveRamkaRect = Rect(122, 120, 128, 128);
    w->achieveRamkaTexture = FrameTexture();
    // Inset by 12 pixels from the frame's rectangle on each side, which clears its 10-pixel golden
    // border by 2.
    w->achieveIconRect = Rect(134, 132, 104, 104);
    w->achievsShowParams.achieveWndPrefab = AchievementTemplates::kPlate;
    w->achievsShowParams.centerPos = Vec2{0, 330};
    return go;
}

} // namespace

void HudTemplates::Register() {
    // The factory is stored here, not run, so no window is built by registering.
    if (!Resources::HasTemplate(kShowNewAchieves))
        Resources::RegisterTemplate(kShowNewAchieves, ShowNewAchieves);
}

// The recipe has to be registered before Start, which knows the atlas only by its name.
void HudTemplates::PrefetchLevelHud() {
    RegisterHudAtlas();
    Prefetch::Start<SpriteAtlas>(kHudAtlas);
}

void HudTemplates::AddLevelHud(bool duel) {
    GameObject* set = GameObject::Create("GameButtonsArray");
    auto* buttons = set->AddComponent<GameButtonsArray>();
    MakeBonusBar(set, buttons);
    // Must come before instance is read below, so that the set does not pick up a button from
    // before this call.
    OptionsTemplates::AddCallButton(OPTIONS_MODE::PLAY);
    // A duel's panel set brings its own button in place of this one; the set adopts the live one.
    buttons->optionsButton = Gui_OptionsCallButton::instance;
    MakeMoneyPanel();
    if (duel) MakeCatchCoinsMessage();
}

} // namespace bd
