/*
 * Builds the windows for letters, key letters and prizes, plus two short spark effects, as object
 * templates registered by name. Each window builder creates an object, adds its window component
 * through kit::Window, fills in rects, styles and pictures, and hands the object back. The windows
 * refer to the effects by template name, so Register() has to run before a window can play one.
 * The rects are fitted by hand to the client area, which is the window's size less its
 * clientAreaOffset.
 */
#include "content/LetterWindowTemplates.h"

#include "content/WindowKit.h"
#include "content/art/AvatarArt.h"
#include "content/art/LetterArt.h"
#include "content/fx/Emitter.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "level/AddLifeNum.h"
#include "net/Gui_AddPrize.h"
#include "net/Gui_KeyLetter.h"
#include "net/Gui_Letters.h"
#include "net/Gui_LettersRequest.h"

#include <string>

namespace bd {

namespace {

using kit::Button;
using kit::Window;

// A burst of sparks that ends its object after `time` seconds.
GameObject* Sparks(const char* name, Color color, int burst, float speed, float size, float time) {
    GameObject* go = GameObject::Create(name);
    fx::Emitter sparks;
    sparks.name = "Sparks";
    sparks.texture = "FX/Spark";
    sparks.color = color;
    sparks.loop = false;
    sparks.burst = burst;
    // The sparks live for 0.8 of the object's time, so they are gone before AddLifeNum ends it:
    // 0.64 s out of 0.8 s, or 1.12 s out of 1.4 s.
    sparks.life = time * 0.8f;
    sparks.speed = speed;
    sparks.size = size;
    sparks.endSize = 0.05f;
    sparks.radius = 0.2f;
    fx::AddEmitter(go, sparks);
    go->AddComponent<AddLifeNum>()->time = time;
    return go;
}

TextStyle Text(int size, TextAnchor anchor, Color color, FontStyle font = FontStyle::Normal) {
    TextStyle style;
    style.fontSize = size;
    style.textAnchor = anchor;
    style.textColor = color;
    style.fontStyle = font;
    // Off for each style made here; a caller that needs several lines turns it on afterwards, as
    // KeyLetter() does for its info text.
    style.wordWrap = false;
    return style;
}

// Four cells of 150 × 150 to a row, three rows in view.
GameObject* Letters() {
    GameObject* go = GameObject::Create("Gui_Letter");
    auto* w = Window<Gui_Letters>(go, Rect(0, 0, 680, 680), "LETTERS_HEADER");
    // Leaves a client area 680 - 24 - 24 = 632 wide and 680 - 64 - 24 = 592 high.
    w->clientAreaOffset = RectOffset(-24, -24, -64, -24);
    w->scroller.scrollRect = Rect(16, 0, 600, 474);
    // A cell of 150 and a gap of 8. Three such rows make the 474 of scrollRect, so change the two
    // together.
    w->scroller.oneRecordSize = 158;
    w->scroller.moveElasticFriction = 4;
    w->scroller.lastCellSpaceFactor = 0;
    w->buttonRect = Rect(0, 0, 150, 150);
    w->buttonStyle = "Button";
    w->overColor = Color{1, 0.95f, 0.75f, 1};
    w->podarokIcon = LetterArt::Picture("Gift");
    w->podarokIconRect = Rect(6, 6, 40, 40);
    w->avatarRect = Rect(39, 30, 72, 72);
    w->avatarRamka = LetterArt::Picture("Frame");
    // Measured from the avatar's corner, a border of 4 on each side: 72 + 8 = 80. LettersRequest()
    // measures its frame from the cell's corner instead.
    w->avatarRamkaRect = Rect(-4, -4, 80, 80);
    w->letterLive = LetterArt::Picture("Live");
    w->letterGold = LetterArt::Picture("Gold");
    w->letterCristals = LetterArt::Picture("Crystals");
    w->letterTypeRect = Rect(100, 4, 46, 46);
    w->nameStyle = Text(16, TextAnchor::MiddleCenter, kit::kText);
    w->nameRect = Rect(4, 104, 142, 22);
    w->valueStyle = Text(20, TextAnchor::MiddleCenter, Color::White(), FontStyle::Bold);
    w->valueRect = Rect(4, 124, 142, 24);
    w->valueMainColor = Color{1, 0.9f, 0.35f, 1};
    w->valueShadowColor = Color{0.2f, 0.1f, 0.02f, 1};
    w->getAllButton = Button(Rect(196, 500, 240, 64), "LETTERS_GET_ALL");
    w->animateEaseType = Ease::OutQuad;
    // The middle of the avatar within its cell: 39 + 72 / 2 = 75 and 30 + 72 / 2 = 66. It has to
    // move along with avatarRect.
    w->psPos = Vec2{75, 66};
    w->effectTime = 0.6f;
    w->overGuiRoot = Ref<OverGUICamera>(kit::EffectsCamera(go));
    w->clickPS = LetterWindowTemplates::kLetterTakenFx;
    w->allEffectPS = LetterWindowTemplates::kLettersAllFx;
    kit::AddJoyMap(go, "JoyMap", {"GetAll"}, "GetAll");
    return go;
}

// Three cells of 180 × 190 to a row, two rows in view, the text and send-all under them.
GameObject* LettersRequest() {
    GameObject* go = GameObject::Create("Gui_LetterRequest");
    auto* w = Window<Gui_LettersRequest>(go, Rect(0, 0, 640, 660), "LETTERS_REQUEST_HEADER");
    w->clientAreaOffset = RectOffset(-24, -24, -64, -24);
    w->scroller.scrollRect = Rect(26, 0, 540, 396);
    // A cell of 190 and a gap of 8; two rows make the 396 of scrollRect.
    w->scroller.oneRecordSize = 198;
    w->scroller.moveElasticFriction = 4;
    w->scroller.lastCellSpaceFactor = 0;
    w->buttonRect = Rect(0, 0, 180, 190);
    w->buttonStyle = "Button";
    w->overColor = Color{1, 0.95f, 0.75f, 1};
    w->avatarRect = Rect(46, 14, 88, 88);
    w->avatarRamka = LetterArt::Picture("Frame");
    // Measured from the cell's corner: the avatar's 46 and 14 less a border of 4, and 88 + 8 = 96
    // for the size.
    w->avatarRamkaRect = Rect(42, 10, 96, 96);
    w->nameStyle = Text(18, TextAnchor::MiddleCenter, kit::kText);
    w->nameRect = Rect(6, 106, 168, 24);
    w->letterRequestLive = LetterArt::Picture("AskLive");
    w->letterRequestKey = LetterArt::Picture("AskKey");
    w->letterTypeRect = Rect(64, 132, 52, 52);
    w->checkOn = LetterArt::Picture("Tick");
    w->sendedLetterRect = Rect(116, 6, 56, 56);
    w->mainTextLabel = kit::Label(Rect(0, 404, 592, 60), "LETTERS_REQUEST_TEXT", 20);
    w->mainTextLabel.style.wordWrap = true;
    w->sendAllButton = Button(Rect(176, 476, 240, 64), "LETTERS_SEND_ALL");
    kit::AddJoyMap(go, "JoyMap", {"SendAll"}, "SendAll");
    return go;
}

// Three rows of 96 for the keys, the line of text and OK under them.
GameObject* KeyLetter() {
    GameObject* go = GameObject::Create("Gui_KeyLetter");
    auto* w = Window<Gui_KeyLetter>(go, Rect(0, 0, 560, 560), "KEY_LETTER_HEADER");
    w->clientAreaOffset = RectOffset(-24, -24, -64, -24);
    w->rowRect = Rect(24, 4, 464, 88);
    // A row of 88 and this gap make 96, so three rows from y 4 end at 292, just above infoRect at
    // 300.
    w->yGap = 8;
    w->keyRect = Rect(0, 12, 64, 64);
    w->key = LetterArt::Picture("Key");
    w->avatarRect = Rect(84, 6, 76, 76);
    w->avatarNoneIcon =
        kit::RegisteredPicture("Letters/AvatarNone", AvatarArt::DrawPortrait("AvatarDefault"));
    w->ramkaRect = Rect(-4, -4, 84, 84);
    w->ramka = LetterArt::Picture("Frame");
    w->nameRect = Rect(180, 0, 284, 88);
    w->nameLabelStyle = Text(26, TextAnchor::MiddleLeft, kit::kInk, FontStyle::Bold);
    w->infoRect = Rect(0, 300, 512, 70);
    w->infoLabelStyle = Text(22, TextAnchor::MiddleCenter, kit::kInk);
    w->infoLabelStyle.wordWrap = true;
    w->buttonOkRect = Rect(186, 394, 140, 64);
    // Measured from the button's corner and centred in it: 42 + 56 + 42 = 140 across, 4 + 56 + 4 =
    // 64 down.
    w->buttonOkIconRect = Rect(42, 4, 56, 56);
    w->buttonOkIcon = Art::Texture("Icons/Check");
    w->animatePeriod = 0.4f;
    w->animateLoop = 2;
    w->animateEaseType = Ease::InOutSine;
    kit::AddJoyMap(go, "JoyMap", {"Ok"}, "Ok");
    return go;
}

// The prizes side by side over the width of the screen: a 100 × 100 icon over its count each; a
// single prize in the middle.
GameObject* AddPrize() {
    GameObject* go = GameObject::Create("Gui_AddPrize");
    auto* w = Window<Gui_AddPrize>(go, Rect(0, 0, 1004, 372), "ADD_PRIZE_HEADER");
    w->clientAreaOffset = RectOffset(-12, -12, -64, -24);
    // Inside the frame: the window takes nearly the screen's width.
    w->closeBtnRect = Rect(-62, 6, 52, 52);
    // The place in this list becomes the index in both PrizesIcon and PrizeCountLabels, so an icon
    // and its count stay paired and reordering the list renumbers the kinds.
    const TexturePtr icons[Gui_AddPrize::kKinds] = {
        Art::Texture("Icons/Coin"), Art::Texture("Icons/Crystal"), LetterArt::Picture("Bonus1"),
        LetterArt::Picture("Bonus2"), LetterArt::Picture("Bonus3")};
    for (const TexturePtr& icon : icons) {
        // Each kind gets the same middle place, 440 + 100 + 440 = 980, the client width of 1004 -
        // 24. Nothing in this builder spreads them out.
        w->PrizesIcon.push_back(kit::Icon(Rect(440, 36, 100, 100), icon));
        GuiExLabel label = kit::Label(Rect(440, 140, 100, 40), "", 30);
        label.style.fontStyle = FontStyle::Bold;
        w->PrizeCountLabels.push_back(label);
    }
    w->getAllButton = Button(Rect(370, 204, 240, 64), "ADD_PRIZE_TAKE");
    w->overGuiRoot = Ref<OverGUICamera>(kit::EffectsCamera(go));
    w->allEffectPS = LetterWindowTemplates::kLettersAllFx;
    kit::AddJoyMap(go, "JoyMap", {"GetAll"}, "GetAll");
    return go;
}

} // namespace

void LetterWindowTemplates::Register() {
    // The check is made for each name on its own, so a name that is already registered keeps its
    // first builder while the rest are still added.
    auto add = [](const std::string& name, auto build) {
        if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, build);
    };
    add(kLetterTakenFx, [] {
        return Sparks(kLetterTakenFx, Color{1, 0.85f, 0.4f, 1}, 18, 1.4f, 0.3f, 0.8f);
    });
    add(kLettersAllFx, [] { return Sparks(kLettersAllFx, Color{1, 0.9f, 0.5f, 1}, 60, 3.0f, 0.45f, 1.4f); });
    add("Gui_Letter", Letters);
    add("Gui_AddPrize", AddPrize);
    add("Gui_KeyLetter", KeyLetter);
    add("Gui_LetterRequest", LettersRequest);
}

} // namespace bd
