#pragma once

#include "duel/BotChatParams.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "level/LogicEvent.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace bd {

class Rocket;
class Spell;

// The duel chat of network and bot duels: the chat button during the opponent's turn, each side's
// message or smile at its launcher, and in a bot duel the bot's side of the talk (replies to the
// player, reactions to attacks, unprompted messages) after the delays and chances of its profile.
// The shown messages are indices into the chat catalogue, kept in the network duel record.
class ChatControl final : public Component {
    BD_TYPE(ChatControl, Component)

public:
    ChatControl() = default;

    static Ref<ChatControl> instance;
    // The bot profile of the first game against a bot, reused by later games against it.
    static inline std::shared_ptr<const BotChatParams> oldBotChatParams;
    // The four smile texts, shown as the pictures `smiles[0]` to `[3]`.
    static constexpr std::array<const char*, 4> kSmiles = {":)", ":(", ":P", ":0"};

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    // Takes both launchers (logging "Not found SlideRocket" without one), becomes the player
    // launcher's chat control, and sets up the button.
    void Init();
    // True when this frame's press lies on the chat button, so the player's launcher ignores it.
    bool ProceedControl();
    // The instance's bot profile, or none.
    static std::shared_ptr<const BotChatParams> GetCurChatParams();
    // The smile a text stands for (0 to 3), or -1.
    static int SmileIndex(const std::string& text);
    // What message `index` of the catalogue draws: its text, or for a smile no text and the picture;
    // false (nothing) for an index outside the catalogue.
    bool GetMessageLook(int index, std::string& text, TexturePtr& smile) const;
    // The chat button's rectangle on the screen, GUI units.
    Rect ChatButtonRect() const;

    // --- Editor-set -----------------------------------------------------------------------------
    Color chatColor{1, 235.0f / 255, 4.0f / 255, 1};
    // Anchored to the screen's bottom-left corner.
    Rect chatBtnRect{20, -120, 100, 100};
    GuiExButton chatBtn;
    // Drawn at their launcher's GUI point.
    GuiExLabel msgPlayer;
    GuiExLabel msgEnemy;
    GuiIcon msgSmilePlayer;
    GuiIcon msgSmileEnemy;
    std::array<TexturePtr, 4> smiles;
    std::vector<std::shared_ptr<const BotChatParams>> botChatParams;

    // --- Run time -------------------------------------------------------------------------------
    Ref<Rocket> playerRocket;
    Ref<Rocket> enemyRocket;
    std::vector<std::string> messages;
    std::string messageStr;
    TexturePtr smileTexture;
    bool botMode = false;
    bool isCurPlayer = true;
    std::shared_ptr<const BotChatParams> curBotChatParams;
    int turnsToShowGenericMessage = 0;
    bool playerIsMessage = false;
    // Seconds until the bot's pending message shows; 0 = none pending.
    float showMessagePause = 0;
    int nextMessageIndex = -1;
    bool isJoyX3ButtonDown = false;

private:
    void StartBotMode();
    void OnChangePlayer(bool is_player);
    void OnSpellCast(bool is_player, const Spell& spell);
    void SetNextBotMessage(const std::string& locID);
    void DrawGenericCounter();
    void DrawMessage(int index, const Rocket* rocket, GuiExLabel& label, GuiIcon& icon);

    EventSubscription changePlayerSub_;
    EventSubscription spellCastSub_;
};

} // namespace bd
