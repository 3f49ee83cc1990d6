/*
 * Builds the turn timers and the chat of a network duel from scene objects and pictures drawn in
 * code. Both timers come from one template function, and the sides differ in name, height, timer
 * component and the player's extra blinker; a LauncherFollower then keeps each beside its
 * launcher. The chat object collects the smile pictures and bot profiles that the two public
 * getters supply. Timers and chat are assembled on inactive objects, which are switched on only
 * after their fields have been filled in.
 */
#include "content/duel/NetDuelExtras.h"

#include "content/WindowKit.h"
#include "content/art/Painter.h"
#include "content/duel/CharacterArt.h"
#include "content/duel/LauncherFollower.h"
#include "content/launchers/LauncherTemplates.h"
#include "duel/StepProgress.h"
#include "duel/StepProgressEnemy.h"
#include "duel/gui/ChatControl.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "engine/resources/Resources.h"

#include <cmath>
#include <string>

namespace bd {

namespace {

using namespace kit;

// The timer's layers build on this order: blinker 39, back 40, number 41.
constexpr int kOrder = 40;
// The timer stands on the other side of its launcher from the shot counter.
constexpr float kTimerOffsetX = -1.15f;

template <class T> void MakeTimer(bool player) {
    GameObject* go = GameObject::Create(player ? "StepProgress" : "StepProgressEnemy");
    go->SetActive(false);
    const float y = player ? LauncherTemplates::kLauncherY : LauncherTemplates::kEnemyLauncherY;
    // The follower corrects x and y once it finds the launcher but leaves z alone, so the -0.5 has
    // to be set here.
    go->transform().SetPosition(Vec3{kTimerOffsetX, y, -0.5f});
    auto* follower = go->AddComponent<LauncherFollower>();
    follower->player = player;
    follower->offset = Vec3{kTimerOffsetX, 0, 0};
    auto* timer = go->AddComponent<T>();
    auto* back = GameObject::Create("Back", &go->transform())->AddComponent<Sprite>();
    back->SetSprite(CharacterArt::CounterAtlas(), "Back");
    back->scale = Vec3{1.15f, 1.15f, 1};
    back->sortingOrder = kOrder;
    // This is a plain if, compiled for both timer types, so StepProgressEnemy needs a blinker
    // member too, although nothing is assigned to it here.
    if (player) {
        auto* blinker = GameObject::Create("Blinker", &go->transform())->AddComponent<Sprite>();
        blinker->SetSprite(CharacterArt::CounterAtlas(), "Back");
        // At 1.45 against the back's 1.15 and one layer below it, the same picture shows as a red
        // rim; it starts disabled.
        blinker->scale = Vec3{1.45f, 1.45f, 1};
        blinker->color = Color{1, 0.1f, 0.1f, 0.6f};
        blinker->sortingOrder = kOrder - 1;
        blinker->SetEnabled(false);
        timer->blinker = blinker;
    }
    auto* number = GameObject::Create("Number", &go->transform())->AddComponent<SpriteText>();
    number->size = 0.4f;
    number->outline = true;
    number->outlineColor = Color{0.1f, 0.05f, 0, 1};
    number->outlineWidth = 0.05f;
    number->sortingOrder = kOrder + 1;
    // The colours come from the timer's own fields, so that component has to exist before the
    // number is styled.
    number->topColor = timer->numColorTop;
    number->bottomColor = timer->numColorBot;
    timer->numberTimer = number;
    go->SetActive(true);
}

Image DrawSmile(int kind) {
    Image img(64, 64, 0);
    Painter p(img);
    p.FillCircle({32, 32}, 29, Color{0.55f, 0.35f, 0.05f, 1});
    p.FillCircle({32, 32}, 27, Color{1, 0.85f, 0.2f, 1});
    const Color ink{0.25f, 0.15f, 0.05f, 1};
    const float eyeR = kind == 3 ? 5 : 4;
    p.FillCircle({22, 25}, eyeR, ink);
    p.FillCircle({42, 25}, eyeR, ink);
    switch (kind) {
    case 0: // :)
        // Eight chords run from angle 0.35 to 0.35 + 8 * 0.3 = 2.75, left to right. With y growing
        // downwards the mouth starts near (19, 39), sinks to about y 46 in the middle and rises
        // again to about y 40.
        for (int i = 0; i < 8; ++i) {
            const float a = 0.35f + 0.3f * static_cast<float>(i);
            p.Line({32 - 14 * std::cos(a), 36 + 10 * std::sin(a)},
                   {32 - 14 * std::cos(a + 0.3f), 36 + 10 * std::sin(a + 0.3f)}, 3.5f, ink);
        }
        break;
    case 1: // :(
        // The same arc with the sine subtracted: the ends lie near y 47 and the middle at about
        // 40, so the corners hang.
        for (int i = 0; i < 8; ++i) {
            const float a = 0.35f + 0.3f * static_cast<float>(i);
            p.Line({32 - 14 * std::cos(a), 50 - 10 * std::sin(a)},
                   {32 - 14 * std::cos(a + 0.3f), 50 - 10 * std::sin(a + 0.3f)}, 3.5f, ink);
        }
        break;
    case 2: // :P
        p.Line({20, 42}, {44, 42}, 3.5f, ink);
        p.FillRoundRect({33, 42, 11, 12}, 5, Color{0.9f, 0.3f, 0.35f, 1});
        break;
    default: // :0
        p.FillCircle({32, 45}, 7, ink);
        p.FillCircle({32, 45}, 4, Color{0.6f, 0.15f, 0.1f, 1});
        break;
    }
    return img;
}

void MakeChat() {
    GameObject* go = GameObject::Create("ChatControl");
    go->SetActive(false);
    auto* chat = go->AddComponent<ChatControl>();
    // Right of the duel panel's strip in the bottom-left corner.
    chat->chatBtnRect = Rect(184, -24, 150, 56);
    chat->chatBtn = Button(Rect(0, 0, 150, 56), "NET_CHAT_HEADER", 24);
    // The text and the smile of one side share a centre: -160 + 320 / 2 and -28 + 56 / 2 are both
    // 0, and the enemy's heights meet at 70 + 20 = 62 + 28 = 90.
    chat->msgPlayer = Label(Rect(-160, -120, 320, 40), "", 26, TextAnchor::MiddleCenter, kText);
    chat->msgEnemy = Label(Rect(-160, 70, 320, 40), "", 26, TextAnchor::MiddleCenter, kText);
    chat->msgSmilePlayer = Icon(Rect(-28, -130, 56, 56), TexturePtr());
    chat->msgSmileEnemy = Icon(Rect(-28, 62, 56, 56), TexturePtr());
    chat->smiles = NetDuelExtras::Smiles();
    chat->botChatParams = NetDuelExtras::BotChatProfiles();
    go->SetActive(true);
}

} // namespace

const std::array<TexturePtr, 4>& NetDuelExtras::Smiles() {
    // The function-local static is filled on the first call, so drawing and registration happen
    // once. The index is the kind DrawSmile takes and also the end of the resource name: 2 is the
    // tongue, "Duel/Smiles/2".
    static const std::array<TexturePtr, 4> smiles = [] {
        std::array<TexturePtr, 4> out;
        for (int i = 0; i < 4; ++i) {
            const std::string name = "Duel/Smiles/" + std::to_string(i);
            out[static_cast<size_t>(i)] = std::make_shared<Texture>(name, DrawSmile(i));
            Resources::Register<Texture>(name, out[static_cast<size_t>(i)]);
        }
        return out;
    }();
    return smiles;
}

// The chatty profile comes first. Each call builds new objects, handed out as pointers to const so
// that receivers cannot alter a profile through them.
std::vector<std::shared_ptr<const BotChatParams>> NetDuelExtras::BotChatProfiles() {
    auto chattyReplies = std::make_shared<ChatMessages>();
    chattyReplies->commonReplyIDs = {"CHAT_MSG_HELLO", "CHAT_MSG_GOOD_LUCK", "CHAT_MSG_SMILE",
                                     "CHAT_MSG_TONGUE"};
    chattyReplies->successfulAttackReplyIDs = {"CHAT_MSG_TAKE_THAT", "CHAT_MSG_TONGUE", "CHAT_MSG_SMILE"};
    chattyReplies->attackedReplyIDs = {"CHAT_MSG_OUCH", "CHAT_MSG_NICE_SHOT", "CHAT_MSG_WOW", "CHAT_MSG_SAD"};
    auto chatty = std::make_shared<BotChatParams>();
    chatty->talkAfterMessage = false;
    chatty->genericMsgPeriod = Vec2{3, 5};
    chatty->showMessagePause = Vec2{1.5f, 3.5f};
    chatty->attackReactionProbability = 70;
    chatty->chatMessages = chattyReplies;

    auto reservedReplies = std::make_shared<ChatMessages>();
    reservedReplies->commonReplyIDs = {"CHAT_MSG_WELL_PLAYED", "CHAT_MSG_THANKS"};
    reservedReplies->successfulAttackReplyIDs = {"CHAT_MSG_OOPS"};
    reservedReplies->attackedReplyIDs = {"CHAT_MSG_NICE_SHOT", "CHAT_MSG_SAD"};
    auto reserved = std::make_shared<BotChatParams>();
    reserved->talkAfterMessage = true;
    reserved->genericMsgPeriod = Vec2{0, 0};
    reserved->showMessagePause = Vec2{2, 5};
    reserved->attackReactionProbability = 40;
    reserved->chatMessages = reservedReplies;
    return {chatty, reserved};
}

void NetDuelExtras::AddToScene() {
    MakeTimer<StepProgress>(true);
    MakeTimer<StepProgressEnemy>(false);
    MakeChat();
}

} // namespace bd
