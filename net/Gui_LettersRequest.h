#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIContent.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "net/Gui_Letters.h"
#include "net/Letter.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiScroller.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/gui/TextStyle.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bd {

// The inbox of friends' help requests (a life or a golden key), made from "Gui_LetterRequest" by the
// letters state. The player ticks requests one by one or all at once; when the window closes, once
// the server connection is there, each ticked request is answered with a letter to its sender and
// every request shown leaves the profile. Answering costs nothing. When no connection comes the
// window closes without sending and the requests stay.
class Gui_LettersRequest final : public Gui_WindowBase2 {
    BD_TYPE(Gui_LettersRequest, Gui_WindowBase2)

public:
    using OnConnected = std::function<void()>;
    // The wait for the server connection and the hand-over of the answers; tests replace them.
    static inline std::function<void(const OnConnected&, const OnConnected&)> waitConnection;
    static inline std::function<void(const std::vector<Letter>&)> sendAnswers;

    // --- Set on the template; the cell rectangles are relative to a cell
    int COUNT_LETTER_ON_ROW = 3;
    GuiScroller scroller;
    GuiExLabel mainTextLabel;
    Color overColor = Color::White();
    std::string buttonStyle = "Button";
    // The first cell, inside the scroll area.
    Rect buttonRect{};
    Rect avatarRect{};
    TexturePtr avatarRamka;
    Rect avatarRamkaRect{};
    TextStyle nameStyle;
    Rect nameRect{};
    TexturePtr letterRequestLive;
    TexturePtr letterRequestKey;
    Rect letterTypeRect{};
    TexturePtr checkOn;
    Rect sendedLetterRect{};
    GuiExButton sendAllButton;
    float timeLetterOut = 1;
    Ease easeTypeLetter = Ease::OutCubic;
    float checkAvatarTime = 3;

    // --- Run time
    std::vector<Letter> letters;
    std::vector<GUIContent> lettersButtons;
    std::vector<std::string> lettersTooltips;
    std::vector<TexturePtr> avatars;
    std::vector<std::unique_ptr<LetterAnim>> letAnim;
    // The answers, made with the first one.
    std::optional<std::vector<Letter>> sendLetters;
    bool allSelected = false;
    int countNotUpdateLetter = 0;
    bool readyToClose = false;
    std::atomic<bool> processLettersInMainThread{false};
    // The wait for the connection has been started; it ended without one.
    bool waitStarted = false;
    std::atomic<bool> waitFailed{false};
    float checkAvatarTimer = 0;

    TexturePtr getLetterTypeTexture(CommandProcessor::LETTER_TYPE type) const;
    // Picture addresses by social id: the first letter of each sender gets its picture.
    void GetUsersInfoHandler(const std::map<std::string, std::string>& result);
    // Starts the one wait for the connection; later calls do nothing.
    void Return();
    // The connection is there: the answers go in the next frame.
    void ProcessLetters() { processLettersInMainThread = true; }
    // The answer to a request, appended to sendLetters: a golden key for a key, a life for a life.
    void ProcessLetter(const Letter& letter);

protected:
    void Start() override;
    void Update() override;
    void OnClientRect() override;
    void OnEscape() override { Return(); }

private:
    void Init();
    void UpdateStyles();
    void LoadAvatars();
    void GuiLetters();
    void DrawLetters();
    void Tick(size_t i);
    void EndFlyLetter();
    void ProcessLettersMainThread();
    void ReturnAfter();
    // No connection came: closes, keeping the requests.
    void CloseWithoutSending();
};

} // namespace bd
