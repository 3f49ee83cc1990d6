#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "profile/shop/GUISkidaIcon.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_BaseInfoWindow.h"
#include "screens/gui/TextStyle.h"

#include <string>

namespace bd {

// The no-lives offer, made from "Gui_NoLifes", "Gui_RestoreFullLifes", "Gui_NetNoLifes" or
// "Gui_NetRestoreFullLifes": the full refill of lives for gold (the main button), the extended lives
// cap for gold, and a free life for a video (with no life left outside network games, when one is
// ready) or else a request for lives to friends. Purchases go through the gold confirmation. Cancel
// closes it.
class Gui_NoLifes final : public Gui_BaseInfoWindow {
    BD_TYPE(Gui_NoLifes, Gui_BaseInfoWindow)

public:
    static constexpr const char* kBadgeFormat = "-{0}%";

    // The purchase of the full lives, asked for first; in a network or multiplayer game the window
    // closes after it.
    void OnBuy();
    Routine DoBuy();
    Routine DoBuyExtLife();
    void VideoFinished(const std::string& bannerType);
    void VideoSkip();
    // Destroys the window; its state pops itself.
    void OnEscape() override;

    // --- Set on the template
    Rect label3Rect{};
    std::string label3Id;
    Rect label4Rect{};
    std::string label4Id;
    Rect foneRect1{}, foneRect2{}, foneRect3{};
    TextStyle priceStringStyle;
    Rect priceStringRect{};
    TextStyle numberStyle;
    Rect numberRect{};
    std::string numberString;
    // Invisible button over the friends icon; width 0 disables it.
    Rect buttonHelpRect{};
    TexturePtr moneyIcon;
    Rect moneyIconRect{};
    TexturePtr friendsIcon;
    Rect friendsIconRect{};
    GuiExButton lives10Btn;
    // Every "0" of its text becomes the extended cap.
    GuiExLabel lives10Label;
    GuiIcon lives10Icon;
    GuiExLabel livesDefLabel, livesExtLabel;
    GUISkidaIcon skidka, extLifeSkidka;
    Rect labelVideoRect{};
    std::string labelVideoId;
    GuiExButton videoBtn;

    // Prices and discounts, set by the state before the first frame.
    int data_priceRestoreFullLifes = 0;
    int data_priceDropRestoreFullLifes = 0;
    int data_priceExtendLifes = 0;
    int data_priceDropExtendLifes = 0;

    // --- Run time
    int livesDefault = 5;
    int livesExtended = 10;
    bool extLifesBuyed = false;
    bool showVideoBanner = false;
    bool showVideo = false;

protected:
    void Start() override;
    void UpdateStyles() override;
    void OnGUI() override;
    void OnClientRect() override;
    void OnDestroy() override;

private:
    static bool NetOrMultiplayer();
    bool ReadExtLifesBuyed() const;
};

} // namespace bd
