#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "level/LogicEvent.h"

#include <string>

namespace bd {

class Sprite;
class SpriteText;

// The turn indicator of a duel: at each change of turn it plays the clip of the side whose turn begins
// and, on the early levels, shows that side's announcement until the player's next input or the next
// announcement. No announcement is shown while a lesson bubble is.
class Gui_TurnShower final : public Component {
    BD_TYPE(Gui_TurnShower, Component)

public:
    Gui_TurnShower() = default;

    // Hides both texts and listens for the change of turn.
    void Awake() override;
    // Fits the banners to the play zone.
    void Start() override;
    // Any key, the first mouse button, the fire input or a shown lesson bubble hides both texts.
    void Update() override;
    void OnDestroy() override;

    // The current level's number is at most `lastTextShowLevel`.
    bool textEnabled() const;
    // With texts enabled shows or hides that side's text (showing it hides the other side's); showing
    // also plays the side's clip. While a lesson bubble is shown the text stays hidden.
    void SetShowTurn(bool is_player, bool flag);
    // Hides both texts.
    void HideTexts();
    // Hides the texts of every turn indicator, for an announcement that takes their place.
    static void HideAllTexts();
    // Plays the side's clip on the object's animation, when both exist.
    void PingAnimation(bool is_player);
    // Both banners transparent, stretched by the GUI play zone's width / 1440 and centred on the zone.
    void CorrectSprites();

    // --- Editor-set ---------------------------------------------------------------------------
    Ref<SpriteText> playerTurnText;
    Ref<SpriteText> enemyTurnText;
    std::string playerTurnClip;
    std::string enemyTurnClip;
    Ref<Sprite> playerSprite;
    Ref<Sprite> enemySprite;
    int lastTextShowLevel = 0;

private:
    void CorrectSprite(Sprite& banner);

    EventSubscription changePlayerSub_;
};

} // namespace bd
