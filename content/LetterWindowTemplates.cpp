#include "content/LetterWindowTemplates.h"

#include "content/WindowKit.h"
#include "content/art/LetterArt.h"
#include "content/fx/Emitter.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "level/AddLifeNum.h"
#include "net/Gui_Letters.h"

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
    style.wordWrap = false;
    return style;
}

// Four cells of 150 × 150 to a row, three rows in view.
GameObject* Letters() {
    GameObject* go = GameObject::Create("Gui_Letter");
    auto* w = Window<Gui_Letters>(go, Rect(0, 0, 680, 680), "LETTERS_HEADER");
    w->clientAreaOffset = RectOffset(-24, -24, -64, -24);
    w->scroller.scrollRect = Rect(16, 0, 600, 474);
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
    w->psPos = Vec2{75, 66};
    w->effectTime = 0.6f;
    w->overGuiRoot = Ref<OverGUICamera>(kit::EffectsCamera(go));
    w->clickPS = LetterWindowTemplates::kLetterTakenFx;
    w->allEffectPS = LetterWindowTemplates::kLettersAllFx;
    return go;
}

} // namespace

void LetterWindowTemplates::Register() {
    auto add = [](const std::string& name, auto build) {
        if (!Resources::HasTemplate(name)) Resources::RegisterTemplate(name, build);
    };
    add(kLetterTakenFx, [] {
        return Sparks(kLetterTakenFx, Color{1, 0.85f, 0.4f, 1}, 18, 1.4f, 0.3f, 0.8f);
    });
    add(kLettersAllFx, [] { return Sparks(kLettersAllFx, Color{1, 0.9f, 0.5f, 1}, 60, 3.0f, 0.45f, 1.4f); });
    add("Gui_Letter", Letters);
}

} // namespace bd
