/*
 * Builds the upgrades window, the opponent's stats panel, the window with both launchers' ball
 * odds and two short effects, and registers a builder function for each under its template name.
 * The window builders first call RegisterArt, because they look up their pictures by name while
 * filling in fields. One row table and one set of layout constants feed the upgrades window, its
 * help bubbles and its joy map, and the panel takes its row positions from the same constants, so
 * a change there moves them together. The upgrades window refers to its panel and effects by
 * template name, so those have to be registered as well.
 */
#include "content/duel/UpgradesTemplates.h"

#include "content/GameSkin.h"
#include "content/SideScreenTemplates.h"
#include "content/WindowKit.h"
#include "content/art/Art.h"
#include "content/art/AvatarArt.h"
#include "content/art/BonusIconArt.h"
#include "content/art/Painter.h"
#include "content/fx/Emitter.h"
#include "duel/gui/Gui_EnemyStatsPanel.h"
#include "duel/gui/Gui_GetUpgrades.h"
#include "duel/gui/Gui_StartDuelInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"
#include "foundation/JoyMap.h"
#include "foundation/JoyMapScroller.h"
#include "level/AddLifeNum.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/gui/PriceLoadIndicator.h"
#include "tutorial/TutorialTooltip.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bd {

namespace {

using namespace kit;

constexpr int kWindowDepth = -100;
constexpr int kTooltipDepth = -150;

// The rows, top to bottom; the opponent's panel fills its rows in this order.
struct RowDef {
    SpellType spell;
    const char* label;
    const char* icon;
    const char* help;
};
// The label is also a key: it names the row's tooltip object and its three joy map entries, so it
// has to be unique. There is room for six rows: they end at 66 + 6 * 80 = 546 and the health
// display begins at 562.
const RowDef kRows[] = {
    {SpellType::ULMAHEALTH, "UPGRADES_ULMAHEALTH", "Upgrades/Health", "UPGRADES_HELP_ULMAHEALTH"},
    {SpellType::ATTACK, "UPGRADES_ATTACK", "Upgrades/Attack", "UPGRADES_HELP_ATTACK"},
    {SpellType::LIFE, "UPGRADES_LIFE", "Upgrades/Life", "UPGRADES_HELP_LIFE"},
    {SpellType::SHIELD, "UPGRADES_SHIELD", "Upgrades/Shield", "UPGRADES_HELP_SHIELD"},
    {SpellType::POWERUP, "UPGRADES_POWERUP", "Upgrades/Powerup", "UPGRADES_HELP_POWERUP"},
    {SpellType::REFLECTION, "UPGRADES_REFLECTION", "Upgrades/Reflect", "UPGRADES_HELP_REFLECTION"},
};

// Window geometry, in client-area units: the client area starts 24 units inside the window's sides
// and below its header line.
constexpr int kClientInset = 24;
constexpr int kHeaderSpace = 64;
constexpr float kWindowWidth = 620;
constexpr float kWindowHeight = 740;
// 620 - 2 * 24 = 572. The buy button reaches exactly this far, 442 + 130, and so does the reset
// button, which is placed back from the right edge.
constexpr float kClientWidth = kWindowWidth - 2 * kClientInset;
constexpr Vec2 kStartPos{0, 66};
constexpr int kRowPitch = 80;
constexpr Rect kIconRect{4, 7, 62, 62};
constexpr Rect kValueRect{70, 7, 46, 62};
constexpr Rect kLabelRect{120, 7, 118, 62};
constexpr Rect kHelpRect{240, 16, 44, 44};
constexpr Rect kBuyRect{442, 10, 130, 56};
// The first question mark takes the icon's place; the second starts two units right of where the
// value does.
constexpr Rect kQuestion1{4, 7, 62, 62};
constexpr Rect kQuestion2{72, 7, 62, 62};
// 76 + 4 = 80, so the line closes a row exactly at kRowPitch; 8 units stay free at both ends.
constexpr Rect kSeparatorRect{8, 76, kClientWidth - 16, 4};
constexpr Rect kHealthFone{0, 562, 76, 76};
constexpr Rect kHealthValue{80, 562, 120, 76};
constexpr Rect kResetRect{kClientWidth - 230, 570, 230, 60};
constexpr float kPanelWidth = 260;

// Names come in without the "Art/" prefix, which is also the form Art::Texture takes here; direct
// Resources calls have to spell it out.
TexturePtr Picture(const std::string& name, Image img) {
    return RegisteredPicture("Art/" + name, std::move(img));
}

Image Draw(int w, int h, const std::function<void(Painter&)>& draw) {
    Image img(w, h, 0);
    Painter p(img);
    draw(p);
    return img;
}

// A question mark in a box of `size`: an open hook, its stem and the dot.
void QuestionMark(Painter& p, float size, float width, const Color& c) {
    // For size 64 the radius is 12.8 around (32, 20.5). The hook turns 225 degrees in 12 chords
    // and ends near (41, 29.5); the stem runs from there to (32, 42) and the dot sits at y 52.5.
    // The line width does not follow the size, so callers pass a matching one: 6 for 64, 3.5 for
    // 32.
    const float r = size * 0.2f;
    const Vec2 centre{size * 0.5f, size * 0.32f};
    Vec2 last{centre.x - r, centre.y};
    for (int i = 1; i <= 12; ++i) {
        // From the left, over the top, round to below the centre.
        const float a = 3.14159265f * (1 + static_cast<float>(i) * 1.25f / 12);
        const Vec2 next{centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
        p.Line(last, next, width, c);
        last = next;
    }
    p.Line(last, Vec2{size * 0.5f, size * 0.66f}, width, c);
    p.FillCircle(Vec2{size * 0.5f, size * 0.82f}, width * 0.7f, c);
}

// The spell icons are the duel's bonus badges; the heroine's is the heart.
void RegisterArt() {
    // Several builders call this, so it can run more than once. Art::Init comes first because
    // Art::Texture is asked for the heart below.
    Art::Init();
    const std::vector<std::pair<const char*, const char*>> badges = {{"Upgrades/Attack", "BonusAttack"},
                                                                     {"Upgrades/Life", "BonusLife"},
                                                                     {"Upgrades/Shield", "BonusShield"},
                                                                     {"Upgrades/Powerup", "BonusPowerup"},
                                                                     {"Upgrades/Reflect", "BonusReflect"}};
    // The attack badge stands for the whole set: once it is registered, the badges are not drawn
    // again. A badge whose frame name matches no drawn picture is left out silently.
    if (!Resources::Load<Texture>("Art/Upgrades/Attack")) {
        auto all = BonusIconArt::DrawAll();
        for (const auto& [name, frame] : badges)
            for (auto& [id, img] : all)
                if (id == frame) Picture(name, img);
    }
    // The heart is shared, not redrawn: the same texture gets a second name so that the health row
    // can look up its icon like the other rows. Without a heart picture no name is registered.
    if (TexturePtr heart = Art::Texture("Icons/Heart"))
        if (!Resources::Load<Texture>("Art/Upgrades/Health"))
            Resources::Register<Texture>("Art/Upgrades/Health", heart);
    const Color ink{0.45f, 0.3f, 0.12f, 1};
    Picture("Upgrades/Question", Draw(64, 64, [&](Painter& p) {
                p.FillCircle({32, 32}, 29, Color{0.45f, 0.3f, 0.12f, 0.2f});
                QuestionMark(p, 64, 6, ink);
            }));
    Picture("Upgrades/Separator",
            Draw(64, 4, [&](Painter& p) { p.FillRoundRect(Rect(0, 0, 64, 4), 2, ink); }));
    const Color arrow{0.98f, 0.97f, 0.92f, 1};
    Picture("Upgrades/ArrowUp", Draw(32, 32, [&](Painter& p) {
                p.FillPolygon({{16, 4}, {29, 20}, {20, 20}, {20, 28}, {12, 28}, {12, 20}, {3, 20}}, arrow);
            }));
    Picture("Upgrades/ArrowDown", Draw(32, 32, [&](Painter& p) {
                p.FillPolygon({{16, 28}, {29, 12}, {20, 12}, {20, 4}, {12, 4}, {12, 12}, {3, 12}}, arrow);
            }));
    // Ten faint discs shrink from radius 34 to 34 - 9 * 1.5 = 20.5, so the black builds up towards
    // the middle and fades at the rim. Their centre lies 3 below the picture's, which drops the
    // shadow downwards.
    Picture("DuelInfo/Shadow", Draw(94, 94, [](Painter& p) {
                for (int r = 0; r < 10; ++r)
                    p.FillCircle({47, 50}, 34.0f - static_cast<float>(r) * 1.5f, Color{0, 0, 0, 0.05f});
            }));
    Picture("DuelInfo/Separator",
            Draw(8, 128, [&](Painter& p) { p.FillRoundRect(Rect(2, 0, 4, 128), 2, ink); }));
    Picture("Upgrades/Help", Draw(32, 32, [&](Painter& p) { QuestionMark(p, 32, 3.5f, arrow); }));
}

SpriteAtlasPtr RamkaAtlas() {
    const char* name = "Art/UpgradesKit";
    if (SpriteAtlasPtr known = Resources::Load<SpriteAtlas>(name)) return known;
    const float s = AvatarArt::kSize;
    Image ramka = Draw(AvatarArt::kSize, AvatarArt::kSize, [s](Painter& p) {
        // The wide dark stroke goes first and the narrow gold one is laid over it. The size comes
        // from AvatarArt, so the border keeps the proportions of the portraits.
        p.StrokeRoundRect(Rect(3, 3, s - 6, s - 6), 16, 6, Color{0.55f, 0.36f, 0.12f, 1});
        p.StrokeRoundRect(Rect(6, 6, s - 12, s - 12), 13, 2, Color{0.95f, 0.8f, 0.4f, 1});
    });
    auto atlas = SpriteAtlas::Pack(name, {{"AvatarRamka", ramka}}, 100, false);
    Resources::Register<SpriteAtlas>(name, atlas);
    return atlas;
}

// iconRect counts from the button's corner: in the 56 high buy button, 12 + 32 / 2 = 28 centres
// the icon vertically.
GuiExButton IconButton(Rect rect, const std::string& locID, const char* icon, Rect iconRect, int fontSize) {
    GuiExButton b = Button(rect, locID, fontSize);
    b.icon = Icon(iconRect, icon);
    return b;
}

// The row's help bubble, anchored at the top of its help button.
Ref<TutorialTooltip> RowTooltip(GameObject* window, Gui_WindowBase2* owner, int row, const char* help) {
    GameObject* go = GameObject::Create(std::string("Tooltip_") + kRows[row].label, &window->transform());
    // The bubble is left inactive here; the window receives a reference to it at the row's index
    // in its tooltip list.
    go->SetActive(false);
    auto* tt = go->AddComponent<TutorialTooltip>();
    tt->windowStyle = GameSkin::kTooltipBox;
    tt->guiDepth = kTooltipDepth;
    tt->label.locID = help;
    tt->label.rect = Rect(8, 4, 360, 0);
    tt->label.style.baseStyle = GameSkin::kTooltipText;
    tt->label.style.fontSize = 22;
    tt->label.style.textAnchor = TextAnchor::UpperLeft;
    tt->label.style.textColor = kInk;
    tt->labelTopOffset = -6;
    tt->fromTargetOffset = Vec2{-6, 14};
    tt->arrowTexture = Resources::Load<Texture>(GameSkin::kTooltipArrow);
    tt->arrowToWindowOffset = Vec2{18, -3};
    tt->parentGuiWindow = Ref<Gui_WindowBase2>(owner);
    const float rowY = kStartPos.y + static_cast<float>(row * kRowPitch);
    // The target is given in window units, so the client area's inset is added back. For row 2
    // that is x = 24 + 262 = 286 and y = 64 + (66 + 2 * 80) + 16 = 306, the top middle of its help
    // button.
    tt->overrideGuiPos = Vec2{kClientInset + kHelpRect.center().x, kHeaderSpace + rowY + kHelpRect.y};
    tt->moveAnimator.xRadius = 0;
    tt->moveAnimator.yRadius = 3;
    tt->moveAnimator.yTimeScale = 3;
    tt->useRealTimeDT = true;
    return Ref<TutorialTooltip>(tt);
}

void AddJoyMap(GameObject* window) {
    GameObject* go = GameObject::Create(Gui_GetUpgrades::kJoyMap, &window->transform());
    auto* map = go->AddComponent<JoyMap>();
    auto add = [map](std::string name) {
        ControlEntry e;
        e.name = std::move(name);
        e.cursorType = CURSOR_TYPE::QUAD;
        map->controls.push_back(std::move(e));
    };
    // Three controls per row and three for the window as a whole make 6 * 3 + 3 = 21 entries.
    for (const RowDef& row : kRows) {
        add(row.label);
        add(std::string(row.label) + "DOWN");
        add(std::string(row.label) + "_HELP");
    }
    add("Crystals");
    add("Reset");
    add("Close");
    // The start state has to be the name of an entry added above; this is the first row's help
    // entry.
    map->StartState = kRows[0].label + std::string("_HELP");
}

GameObject* GetUpgrades() {
    RegisterArt();
    GameObject* go = GameObject::Create(UpgradesTemplates::kGetUpgrades);
    auto* w = Window<Gui_GetUpgrades>(go, Rect(0, 0, kWindowWidth, kWindowHeight), "UPGRADES_HEADER");
    w->guiDepth = kWindowDepth;
    // Negative offsets shrink the window to its client area. The height left is 740 - 64 - 24 =
    // 652, enough for the health display, which ends at 562 + 76 = 638.
    w->clientAreaOffset = RectOffset(-kClientInset, -kClientInset, -kHeaderSpace, -kClientInset);
    // The four lists run in parallel: index i has to mean the same row in each, so one pass pushes
    // one entry to each of them.
    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
        const RowDef& row = kRows[i];
        w->spellTypes.push_back(row.spell);
        w->spellIcons.push_back(Art::Texture(row.icon));
        w->spellLabels.emplace_back(row.label);
        w->tooltip.push_back(RowTooltip(go, w, i, row.help));
    }
    w->tooltipShowTime = 4;
    // The local rects count from a row's corner, and row i starts at startPos.y + i *
    // offsetNextRow. RowTooltip repeats that sum, so both have to use the same constants.
    w->startPos = kStartPos;
    w->offsetNextRow = kRowPitch;
    w->localSpellIconRect = kIconRect;
    w->localQuestionRect1 = kQuestion1;
    w->localQuestionRect2 = kQuestion2;
    w->localValueRect = kValueRect;
    w->localLabelRect = kLabelRect;
    w->localButtonRect = kBuyRect;
    w->localButtonHelpRect = kHelpRect;
    w->separatorTexture = Art::Texture("Upgrades/Separator");
    w->separatorRect = kSeparatorRect;
    w->questionTexture = Art::Texture("Upgrades/Question");

    w->localValue = Label(kValueRect, "", 34, TextAnchor::MiddleCenter, Color::White());
    w->localValue.style.fontStyle = FontStyle::Bold;
    w->localValue.enableShadow = true;
    w->localValueMaxColor = Color{1, 0.78f, 0.15f, 1};
    // Buying and selling share one place in the row, kBuyRect. The text starts right of the arrow:
    // 40 + (130 - 48) = 122 leaves 8 units free at the right edge.
    w->buyUpgradeButton = IconButton(kBuyRect, "", "Upgrades/ArrowUp", Rect(10, 12, 32, 32), 26);
    w->buyUpgradeButton.label.rect = Rect(40, 0, kBuyRect.width - 48, kBuyRect.height);
    w->DowngradeButton = IconButton(kBuyRect, "UPGRADES_SELL", "Upgrades/ArrowDown", Rect(8, 12, 32, 32), 20);
    w->DowngradeButton.label.rect = Rect(38, 0, kBuyRect.width - 44, kBuyRect.height);
    w->helpButton = IconButton(kHelpRect, "", "Upgrades/Help", Rect(6, 6, 32, 32), 20);
    w->buyCrystalls = IconButton(Rect(206, 4, 48, 48), "", "Icons/Plus", Rect(8, 8, 32, 32), 20);
    w->resetUpgrades = Button(kResetRect, "UPGRADES_RESET", 24);

    w->ammountValueFoneRect = Rect(0, 0, 200, 56);
    w->ammountValueFoneStyle = GameSkin::kInfoPanelFone;
    w->ammountValueRect = Rect(56, 0, 136, 56);
    w->mainCristalTexture = Art::Texture("Icons/Crystal");
    w->mainCristalRect = Rect(8, 4, 48, 48);
    w->baseNumberStyleName = GameSkin::kInfoPanelText;
    w->ammountValueStyle.fontSize = 30;
    w->ammountValueStyle.fontStyle = FontStyle::Bold;
    w->ammountValueStyle.textAnchor = TextAnchor::MiddleCenter;
    w->baseTextStyleName = "Label";
    w->levelLabelStyle.fontSize = 21;
    w->levelLabelStyle.textColor = kInk;
    w->levelLabelStyle.textAnchor = TextAnchor::MiddleLeft;

    w->healthFoneTexture = Art::Texture("Icons/Heart");
    w->healthFoneRect = kHealthFone;
    w->healthRect = kHealthValue;
    // The mobile rects repeat the ordinary ones, so the health display stands in the same place
    // either way.
    w->healthFoneRectMobile = kHealthFone;
    w->healthRectMobile = kHealthValue;
    w->healthStyle.fontSize = 40;
    w->healthStyle.fontStyle = FontStyle::Bold;
    w->healthStyle.textColor = Color{0.8f, 0.12f, 0.15f, 1};
    w->healthStyle.textAnchor = TextAnchor::MiddleLeft;

    w->overGuiRoot = Ref<OverGUICamera>(EffectsCamera(go));
    // These are template names, not objects, and have to match the names that Register uses.
    w->levelUpPS = UpgradesTemplates::kLevelUpFx;
    w->addLifePS = UpgradesTemplates::kAddLifeFx;
    w->EnemyStatsPanelPrefub = UpgradesTemplates::kEnemyStatsPanel;
    AddJoyMap(go);
    return go;
}

GameObject* EnemyStatsPanel() {
    RegisterArt();
    GameObject* go = GameObject::Create(UpgradesTemplates::kEnemyStatsPanel);
    auto* p = Window<Gui_EnemyStatsPanel>(go, Rect(0, 0, kPanelWidth, kWindowHeight), "UPGRADES_ENEMY");
    p->clientAreaOffset = RectOffset(-kClientInset, -kClientInset, -kHeaderSpace, -kClientInset);
    p->needCenterRect = false;
    p->disableShowSlide = true;
    p->needCloseBtn = false;
    p->closeOutsideWindowClick = false;
    // The rows start one pitch lower than in the upgrades window, 66 + 80 = 146, level with its
    // attack row: the heart counter beside the portrait takes the place of the health row.
    p->startPos = Vec2{kStartPos.x + 40, kStartPos.y + kRowPitch};
    // The width is 260 - 48 - 16 = 196. The offset takes the row's 40 back to 8, so 8 units stay
    // free at both ends of the 212 wide client area.
    p->SeparatorSize = Vec2{kPanelWidth - 2 * kClientInset - 16, 4};
    p->SeparatorOffset = Vec2{-32, kSeparatorRect.y};
    const SpriteAtlasPtr avatars = AvatarArt::Atlas();
    p->enemyAvatarPos = Vec2{6, -4};
    // Background, portrait and the border below use the same 80 by 80 rect so that they cover each
    // other exactly. Only the border's frame name is fixed here.
    for (GuiExSprite* s : {&p->enemyFone, &p->enemySprite}) {
        s->atlas = avatars;
        s->rect = Rect(0, 0, 80, 80);
    }
    p->enemyRamka.atlas = RamkaAtlas();
    p->enemyRamka.rect = Rect(0, 0, 80, 80);
    p->enemyRamka.frameName = "AvatarRamka";
    p->counterIcon = Art::Texture("Icons/Heart");
    p->counterIconEnemyRect = Rect(100, 14, 44, 44);
    p->counterStyle.fontSize = 32;
    p->counterStyle.fontStyle = FontStyle::Bold;
    p->counterStyle.textColor = Color{0.8f, 0.12f, 0.15f, 1};
    p->counterStyle.textAnchor = TextAnchor::MiddleLeft;
    p->counterEnemyRect = Rect(148, 10, 64, 52);
    p->localValue = Label(kValueRect, "", 34, TextAnchor::MiddleCenter, Color::White());
    p->localValue.style.fontStyle = FontStyle::Bold;
    p->localValue.enableShadow = true;
    return go;
}

GameObject* LevelUpFx() {
    GameObject* go = GameObject::Create(UpgradesTemplates::kLevelUpFx);
    fx::Emitter sparks;
    sparks.name = "Sparks";
    sparks.texture = "FX/Spark";
    sparks.color = Color{1, 0.85f, 0.3f, 1};
    sparks.loop = false;
    sparks.burst = 24;
    // The single burst lives 0.7, less than the 0.9 after which the object ends, so the sparks can
    // fade out first.
    sparks.life = 0.7f;
    sparks.speed = 1.6f;
    sparks.size = 0.35f;
    sparks.endSize = 0.05f;
    sparks.radius = 0.2f;
    fx::AddEmitter(go, sparks);
    // Without a number the rise only times the object's end.
    go->AddComponent<AddLifeNum>()->time = 0.9f;
    return go;
}

GameObject* AddLifeFx() {
    GameObject* go = GameObject::Create(UpgradesTemplates::kAddLifeFx);
    GameObject* number = GameObject::Create("Number", &go->transform());
    auto* text = number->AddComponent<SpriteText>();
    text->size = 0.5f;
    text->topColor = Color{1, 1, 0.9f, 1};
    text->bottomColor = Color{0.9f, 0.2f, 0.25f, 1};
    text->outline = true;
    text->outlineColor = Color{0.15f, 0.08f, 0.02f, 1};
    // The mover sits on the root and gets a reference to the text on its child. No string is set
    // here, so the number has to be supplied after the effect is created.
    auto* fly = go->AddComponent<AddLifeNum>();
    fly->number = Ref<SpriteText>(text);
    fly->yMove = 0.8f;
    fly->time = 1.2f;
    return go;
}

// The two launchers side by side over their ball odds; the launcher strip goes under the window.
GameObject* StartDuelInfo() {
    RegisterArt();
    GameObject* go = GameObject::Create(UpgradesTemplates::kStartDuelInfo);
    auto* w = Window<Gui_StartDuelInfo>(go, Rect(0, 0, 648, 540), "DUEL_INFO_HEADER");
    w->guiDepth = kWindowDepth;
    w->clientAreaOffset = RectOffset(-kClientInset, -kClientInset, -kHeaderSpace, -kClientInset);
    // Room under the window for the launcher strip.
    w->topCenterOffset = 210;
    w->needCloseBtn = false;
    w->closeOutsideWindowClick = false;
    // The client area is 648 - 48 = 600 wide: the player's column spans 0 to 290, the enemy's 310
    // to 600, and the separator is centred on 300. The column centres are 145 and 455; the
    // launcher icons and the 44 wide ball icons are placed on them, for the player 95 + 50 and 123
    // + 22.
    w->playerLabel = Label(Rect(0, 0, 290, 36), "DUEL_INFO_PLAYER", 24);
    w->enemyLabel = Label(Rect(310, 0, 290, 36), "DUEL_INFO_ENEMY", 24);
    w->playerRocketIcon = Icon(Rect(95, 44, 100, 100), "Launchers/Player");
    w->enemyRocketIcon = Icon(Rect(405, 44, 100, 100), "Launchers/Enemy");
    w->separatorIcon = Icon(Rect(296, 40, 8, 310), "DuelInfo/Separator");
    auto reference = [](Vec2 pos) {
        Gui_StartDuelInfo::BallInfo info;
        info.pos = pos;
        info.icon.rect = Rect(0, 0, 44, 44);
        // The label is centred under the ball icon: -8 + 60 / 2 = 22, half of 44.
        info.procentLabel = Label(Rect(-8, 60, 60, 26), "", 20, TextAnchor::MiddleCenter, kInk);
        info.procentLabel.style.fontStyle = FontStyle::Bold;
        return info;
    };
    w->playerReference = reference(Vec2{123, 210});
    w->enemyReference = reference(Vec2{433, 210});
    w->maxAllWidth = 270;
    w->maxOffset = 10;
    w->Shadow = Icon(Rect(0, 0, 94, 94), "DuelInfo/Shadow");
    w->btnOk = Button(Rect(200, 376, 200, 64), "DIALOG_OK");
    w->rocketShopPrefab = SideScreenTemplates::kRocketShop;

    GameObject* spinnerObject = GameObject::Create("Spinner", &go->transform());
    spinnerObject->SetActive(false);
    auto* spinner = spinnerObject->AddComponent<PriceLoadIndicator>();
    spinner->texture = Art::Texture("FX/ProgressSector");
    // This rect is in window units, not client units: 274 + 50 = 324 is the middle of the 648 wide
    // window.
    spinner->rect = Rect(274, 250, 100, 100);
    spinner->speed = 180;
    spinner->guiDepth = kWindowDepth - 1;
    spinner->progressNumber = Label(Rect(0, 0, 100, 100), "", 32, TextAnchor::MiddleCenter, kText);
    w->spinner = Ref<PriceLoadIndicator>(spinner);

    GameObject* mapObject = GameObject::Create("JMap_StartDuelInfo", &go->transform());
    auto* rows = mapObject->AddComponent<JoyMapScroller>();
    for (const char* name : {"Press", "Close"}) {
        ControlEntry e;
        e.name = name;
        rows->controls.push_back(std::move(e));
    }
    w->jMapScroller = Ref<JoyMapScroller>(rows);
    return go;
}

} // namespace

void UpgradesTemplates::Register() {
    auto add = [](const char* name, auto build) {
        // A name that is already taken keeps its builder, so Register can be called again without
        // replacing anything.
        if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, build);
    };
    add(kGetUpgrades, GetUpgrades);
    add(kEnemyStatsPanel, EnemyStatsPanel);
    add(kStartDuelInfo, StartDuelInfo);
    add(kLevelUpFx, LevelUpFx);
    add(kAddLifeFx, AddLifeFx);
}

} // namespace bd
