/*
 * Draws the duel chat and, in a bot duel, decides what the bot says and when. Both sides' messages
 * pass through two indices in NetworkDuel: OnGUI draws what they point at, and -1 draws nothing.
 * For the bot, turn changes and attack spells pick a catalogue index and a pause; Update runs the
 * pause down during the player's turn and then publishes the index as the enemy's message. Awake
 * loads the catalogue and subscribes to the events, Start finds the launchers, and OnDestroy drops
 * the subscriptions.
 */
#include "duel/gui/ChatControl.h"

#include "duel/DuelComponent.h"
#include "duel/Spell.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "foundation/ANCHOR.h"
#include "foundation/GameManager.h"
#include "foundation/InputManager.h"
#include "level/LogicEvents.h"
#include "level/Rocket.h"
#include "level/RocketManager.h"
#include "net/NetworkDuel.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/GUIExtension.h"
#include "screens/states/States.h"

#include <algorithm>

namespace bd {

namespace {

// A pause drawn as 0 still shows the message, in the next frame of the player's turn.
constexpr float kShortestPause = 1e-4f;

// Both ends can come up, since the upper bound of the integer Random::Range is exclusive: (2, 4)
// gives 2, 3 or 4. Fractions are cut off, and a reversed range gives its first value.
int DrawInt(const Vec2& range) {
    const int lo = static_cast<int>(range.x);
    const int hi = static_cast<int>(range.y);
    return hi <= lo ? lo : Random::Range(lo, hi + 1);
}

// The result points into `list`, so it holds only while the list is unchanged; an empty list gives
// null and the callers then say nothing.
const std::string* PickRandom(const std::vector<std::string>& list) {
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

} // namespace

Ref<ChatControl> ChatControl::instance;

void ChatControl::Awake() {
    messages = States::net_chat.GetChatMessages();
    for (GuiExLabel* label : {&msgPlayer, &msgEnemy})
        label->InitUpdate();
    // A second control is only logged; it still takes over as the instance.
    if (instance.alive() && instance.get() != this)
        Log::Error("Dublicate instance of ChatControl " + gameObject()->name, this);
    instance = this;
    changePlayerSub_ = LogicEvents::OnChangePlayer.Add([this](bool is_player) { OnChangePlayer(is_player); });
    if (GameManager::IsBotGame()) StartBotMode();
}

void ChatControl::StartBotMode() {
    botMode = true;
    // The first game draws a profile at random and later ones keep it through the static pointer.
    // With no profiles the pointer is null: bot mode is on, but no reaction or countdown is set
    // up.
    if (States::net_create_game.firstGame) {
        oldBotChatParams = botChatParams.empty() ? nullptr
                                                 : botChatParams[static_cast<size_t>(Random::Range(
                                                       0, static_cast<int>(botChatParams.size())))];
    }
    curBotChatParams = oldBotChatParams;
    if (!curBotChatParams) return;
    spellCastSub_ = LogicEvents::OnSpellCast.Add(
        [this](bool is_player, const Spell& spell, Vec3, bool) { OnSpellCast(is_player, spell); });
    DrawGenericCounter();
}

void ChatControl::Start() {
    Init();
}

void ChatControl::OnDestroy() {
    // The handlers capture `this`, so they must be gone before the object is.
    changePlayerSub_ = EventSubscription();
    spellCastSub_ = EventSubscription();
    // Cleared only by its holder, so a control that has been replaced does not wipe out its
    // successor.
    if (instance.get() == this) instance.reset();
}

void ChatControl::Init() {
    RocketManager* manager = RocketManager::IsInstanced() ? RocketManager::instance() : nullptr;
    playerRocket = manager ? manager->GetRocket(true) : nullptr;
    enemyRocket = manager ? manager->GetRocket(false) : nullptr;
    // A missing launcher does not stop the setup; DrawMessage skips the side that has none.
    if (!playerRocket.alive() || !enemyRocket.alive()) Log::Error("Not found SlideRocket", this);
    if (Rocket* player = playerRocket.get()) player->chatControl = this;
    chatBtn.InitUpdate();
}

std::shared_ptr<const BotChatParams> ChatControl::GetCurChatParams() {
    const ChatControl* chat = instance.get();
    return chat ? chat->curBotChatParams : nullptr;
}

// The whole text must match: ":)" gives 0, while "hi :)" gives -1 and is drawn as text.
int ChatControl::SmileIndex(const std::string& text) {
    for (size_t i = 0; i < kSmiles.size(); ++i)
        if (text == kSmiles[i]) return static_cast<int>(i);
    return -1;
}

bool ChatControl::GetMessageLook(int index, std::string& text, TexturePtr& smile) const {
    text.clear();
    smile = nullptr;
    if (index < 0 || index >= static_cast<int>(messages.size())) return false;
    const std::string& message = messages[static_cast<size_t>(index)];
    const int s = SmileIndex(message);
    if (s < 0)
        text = message;
    else
        smile = smiles[static_cast<size_t>(s)];
    return true;
}

// --- The bot's side --------------------------------------------------------------------------

void ChatControl::DrawGenericCounter() {
    if (const BotChatParams* p = curBotChatParams.get())
        turnsToShowGenericMessage = DrawInt(p->genericMsgPeriod);
}

// A new message replaces a pending one and draws a new pause. With `talkAfterMessage` set, the bot
// stays silent until the player has sent something in this duel.
void ChatControl::SetNextBotMessage(const std::string& locID) {
    const BotChatParams* p = curBotChatParams.get();
    if (!p || (p->talkAfterMessage && !playerIsMessage)) return;
    nextMessageIndex = States::net_chat.GetChatMessageIndex(locID);
    showMessagePause = std::max(kShortestPause, Random::Range(p->showMessagePause.x, p->showMessagePause.y));
}

// The start of a turn clears the other side's message: the player's turn clears the enemy's, the
// enemy's turn clears the player's.
void ChatControl::OnChangePlayer(bool is_player) {
    isCurPlayer = is_player;
    NetworkDuel* net = NetworkDuel::instance();
    if (is_player) {
        net->chatEnemyMessageIndex = -1;
        if (!botMode || turnsToShowGenericMessage <= 0) return;
        // Counts the player's turns: a counter of 3 speaks on the third and is then drawn anew. A
        // counter drawn as 0 stops unprompted messages until an attack reaction draws another.
        if (--turnsToShowGenericMessage > 0) return;
        const BotChatParams* p = curBotChatParams.get();
        if (p && p->chatMessages)
            if (const std::string* key = PickRandom(p->chatMessages->commonReplyIDs)) SetNextBotMessage(*key);
        DrawGenericCounter();
        return;
    }
    net->chatPlayerMessageIndex = -1;
    if (!botMode) return;
    // The player's turn ended before the pause did, so the message is dropped. One picked later,
    // during the bot's own turn, stays pending until the player's turn.
    if (nextMessageIndex >= 0) {
        const std::string text = nextMessageIndex < static_cast<int>(messages.size())
                                     ? messages[static_cast<size_t>(nextMessageIndex)]
                                     : std::to_string(nextMessageIndex);
        Log::Info("AI forgett message: " + text, this);
    }
    showMessagePause = 0;
    nextMessageIndex = -1;
}

void ChatControl::OnSpellCast(bool is_player, const Spell& spell) {
    if (!botMode || spell.type != SpellType::ATTACK) return;
    const BotChatParams* p = curBotChatParams.get();
    if (!p) return;
    const int r = Random::Range(0, 100);
    if (p->attackReactionProbability < r) {
        Log::Info("AI skip chat reaction to attack", this);
        return;
    }
    if (!p->chatMessages) return;
    // `is_player` tells who cast the spell: the player's attack draws a reply of the attacked, the
    // bot's own attack a reply of the successful attacker.
    const auto& list =
        is_player ? p->chatMessages->attackedReplyIDs : p->chatMessages->successfulAttackReplyIDs;
    if (const std::string* key = PickRandom(list)) {
        SetNextBotMessage(*key);
        // The countdown to the next unprompted message starts afresh from this reaction.
        DrawGenericCounter();
    }
}

void ChatControl::Update() {
    // Sampled here and read by OnGUI; the gamepad button counts only outside the player's turn, as
    // the chat button does.
    isJoyX3ButtonDown = !isCurPlayer && InputManager::IsJoyX3ButtonDown();
    if (!botMode) return;
    NetworkDuel* net = NetworkDuel::instance();
    // Kept as a flag because the index itself goes back to -1 when the turn passes to the enemy.
    if (net->chatPlayerMessageIndex >= 0) playerIsMessage = true;
    if (!isCurPlayer || showMessagePause <= 0) return;
    showMessagePause -= Time::deltaTime;
    if (showMessagePause > 0) return;
    showMessagePause = 0;
    net->chatEnemyMessageIndex = nextMessageIndex;
    nextMessageIndex = -1;
}

// --- Drawing and the button --------------------------------------------------------------------

Rect ChatControl::ChatButtonRect() const {
    return AspectKeeper::CalcActualAnchorRect(ANCHOR::LEFT_BOTTOM, chatBtnRect);
}

bool ChatControl::ProceedControl() {
    // False in the player's own turn, when a press belongs to the launcher. Otherwise the press
    // point is turned into GUI units, the units of the button's rectangle.
    if (NetworkDuel::instance()->is_player) return false;
    Vec3 screen;
    if (Input::GetMouseButton(0) && Input::GetMouseButtonDown(0))
        screen = Input::mousePosition();
    else if (Input::touchCount() > 0)
        screen = Vec3{Input::GetTouch(0).position.x, Input::GetTouch(0).position.y, 0};
    else
        return false;
    const Vec3 gui = AspectKeeper::ScreenToGameGUI(screen);
    return ChatButtonRect().Contains(Vec2{gui.x, gui.y});
}

// GetMessageLook fills either the text or the picture, so one of the two is drawn. `messageStr`
// and `smileTexture` are scratch space shared by both sides and hold nothing between calls.
void ChatControl::DrawMessage(int index, const Rocket* rocket, GuiExLabel& label, GuiIcon& icon) {
    if (!rocket || !GetMessageLook(index, messageStr, smileTexture)) return;
    const Vec3 at = AspectKeeper::WorldToGameGUI(rocket->transform().position());
    if (!messageStr.empty()) label.Draw(messageStr, Vec2{at.x, at.y});
    if (smileTexture) {
        icon.texture = smileTexture;
        icon.Draw(at.x, at.y);
    }
}

void ChatControl::OnGUI() {
    GUI::matrix = AspectKeeper::guiMatrix;
    GUI::skin = GUIExtension::GameSkin();
    GUI::color = chatColor;
    // Outside the level state the button is still drawn but must not act. The gamepad press does
    // not go through the button, so the condition below tests GUI::enabled too.
    GUI::enabled = States::play_level.is_current();
    const DuelComponent* duel = DuelComponent::instance.get();
    if (duel && !duel->is_current_player) {
        chatBtn.buttonRect = ChatButtonRect();
        chatBtn.Draw();
        if ((chatBtn.lastPressed || (isJoyX3ButtonDown && !States::net_chat.is_current())) && GUI::enabled)
            States::play_level.ShowChat();
    }
    const NetworkDuel* net = NetworkDuel::instance();
    DrawMessage(net->chatPlayerMessageIndex, playerRocket.get(), msgPlayer, msgSmilePlayer);
    DrawMessage(net->chatEnemyMessageIndex, enemyRocket.get(), msgEnemy, msgSmileEnemy);
}

} // namespace bd
