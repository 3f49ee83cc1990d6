#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "net/Avatars.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>

namespace bd {

class Connector;
class NetAvatarWindow;
class PriceLoadIndicator;
class RatingWindow;

// Covers a network duel level on the side that joined while both sides finish their start-up: the
// opponent's plates, the level picture and the opponent's lives. It pauses the level, closes itself
// once the level is connected, and offers Exit to the main menu after WAIT_TIME seconds.
class Gui_NetGameWating final : public Gui_WindowBase2 {
    BD_TYPE(Gui_NetGameWating, Gui_WindowBase2)

public:
    // Seconds before Exit can be pressed.
    static constexpr float WAIT_TIME = 20;
    // The network level shown, shared by every waiting window.
    static inline int level = 0;

    // The opponent's side from the connector's opponent record; the empty seat without one.
    void UpdateEnemy();
    // The plate's picture: the photo for a number below 0 when logged in with one, else built-in avatar
    // `avatarId` (0 for a number below 0 or past the list); then the plate is initialised.
    void InitAvatar(NetAvatarWindow* plate, int avatarId, const TexturePtr& photo);
    // Places the rating plate at (x, y) under the window and initialises it.
    void InitRating(RatingWindow* plate, float x, float y);
    // Destroys the window and resumes the level.
    void Return();
    // Shows or hides the close button; the gamepad "Close" is skipped while it is hidden.
    void SetCloseButton(bool flag);
    // Exit: back to the duel's state, then to the main menu, told that a network game ended.
    void PressExit();
    // Escape and Enter do nothing: only Exit or the connected level close the window.
    void OnEscape() override {}
    void OnEnterPressed() override {}

    // --- Set on the template
    std::string avatarTemplate;
    std::string ratingTemplate;
    Avatars avatars;
    Rect enemyNameRect{};
    int fontSize = 18;
    Vec2 avatarEnemyPos{};
    Vec2 ratingEnemyPos{};
    TexturePtr waitAvatar;
    Rect levelIconRect{};
    GuiIcon levelIcon;
    GuiIcon levelIconRamka;
    Ref<PriceLoadIndicator> spinner;
    GuiExButton exitBtn;
    GuiIcon iconHeart;
    GuiExLabel labelHeart;
    // Kept for the editor; nothing reads it.
    bool applayChanged = false;

    // --- Run time
    Connector* connector = nullptr;
    Ref<NetAvatarWindow> avatarEnemy;
    Ref<RatingWindow> ratingEnemy;
    TexturePtr levelTexture;
    // Seconds until Exit can be pressed; 0 once it can.
    float waitTimer = 0;
    // The opponent's network lives.
    int lifeCount = 0;

protected:
    void Start() override;
    void Update() override;
    void UpdateStrings() override;
    void OnShowSlideComplete() override;
    void OnClientRect() override;
};

} // namespace bd
