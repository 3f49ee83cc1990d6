#pragma once

#include "engine/render/Texture.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>

namespace bd {

// Shown while a social login waits for the game server: a text and two busy pictures cross-fading on
// real time. Its cancel button, the gamepad "Cancel", the cancel key and Escape give up the wait.
class Gui_ServerConnection final : public Gui_WindowBase2 {
    BD_TYPE(Gui_ServerConnection, Gui_WindowBase2)

public:
    // State_ServerConnection::Cancel().
    void OnEscape() override;

    // --- Set on the template
    GuiExLabel messageLabel;
    GuiExButton btnCancel;
    // Where the busy pictures go.
    GuiIcon progressIcon;
    TexturePtr progressAnim1;
    TexturePtr progressAnim2;

    // --- Run time: the first picture's opacity, running 1 -> 0 -> 1 each 2 * animatePeriod seconds.
    float alpha = 1;
    float animatePeriod = 0.3f;

protected:
    void Start() override;
    void Update() override;
    void OnClientRect() override;
};

// The choice between the two social networks; without internet it cancels the login once, with a
// message.
class Gui_SocialType final : public Gui_WindowBase2 {
    BD_TYPE(Gui_SocialType, Gui_WindowBase2)

public:
    // Returns with cancel.
    void OnEscape() override;
    // State_SocialType::OnReturn.
    void Return(bool cancel);

    // --- Set on the template
    // Text key of the question.
    std::string question;
    GuiExButton btnFB;
    GuiExButton btnVK;
    GuiExLabel messageLabel;

    // The missing internet was reported.
    bool showErrorDialog = false;

protected:
    void Start() override;
    void Update() override;
    void OnClientRect() override;
};

// Asked when a new social account meets a device with progress: keep the progress (Yes) or start again
// (No, drawn only with confirmNo). Either answer then creates the server user.
class Gui_SaveProgress final : public Gui_WindowBase2 {
    BD_TYPE(Gui_SaveProgress, Gui_WindowBase2)

public:
    // Escape and the back key keep the progress.
    void OnEscape() override;
    void OnEnterPressed() override;
    // Pops the state; No resets the profile but its name and social account; then asks for the user.
    void Answer(bool keep);

    // --- Set on the template
    GuiExLabel messageLabel;
    // "(0)": the old player name, "(1)": levels passed, "(2)": gold.
    GuiExLabel messageLabel2;
    GuiExLabel messageLabel3;
    GuiExButton btnYes;
    GuiExButton btnNo;
    bool confirmNo = false;

protected:
    void Start() override;
    void OnClientRect() override;

private:
    bool answered_ = false;
};

} // namespace bd
