#pragma once

#include "net/Gui_FriendsBase.h"
#include "net/Letter.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"

#include <memory>
#include <string>
#include <vector>

namespace bd {

// The gift window: the first friends of the map state's list in a fixed grid, each to be sent a gift
// of gold or crystals (drawn per friend at each opening), one at a time or all at once, and the
// add-friend cell. Closing sends the chosen friends' letters; it closes by itself when the last letter
// has landed.
class Gui_Friends final : public Gui_FriendsBase {
    BD_TYPE(Gui_Friends, Gui_FriendsBase)

public:
    // Friends on one page of the window.
    static constexpr int COUNT_GAMER_ON_PAGE = 5;
    static constexpr const char* kJoyMap = "JMap_Friends";
    static inline const std::vector<std::string> buttonGamersNames = {"Button1", "Button2", "Button3",
                                                                      "Button4", "Button5", "Button6"};

    // --- Set on the template
    // The cells' area, in the client area.
    Rect gamersRect{};
    Vec2 avatarSize{90, 90};
    TexturePtr sendLetterIconGold;
    TexturePtr sendLetterIconCristal;
    TexturePtr levelIcon;
    Rect levelIconRect{};
    TextStyle levelStyle;
    Rect levelRect{};
    GuiExButton sendAllButton;
    GuiExLabel mainTextLabel;
    GuiExLabel sendAllTextLabel;

    // --- Run time
    int countNotSendUsers = 0;
    bool sendToAllUsers = false;
    // The letters being sent, shared with the connection wait.
    std::shared_ptr<std::vector<Letter>> letters;

    void OnEscape() override;
    void PrepareUserList();
    void UpdateTextStyles();
    bool isUserAlreadySend(const EnemyInfo& user) const override;
    void SendLetters();
    static void SendLettersCor(const std::shared_ptr<std::vector<Letter>>& list);
    static void FailSendLetter();
    void Return();

protected:
    void Start() override;
    void OnClientRect() override;
    void UpdateStrings() override;
    int& NotSentCount() override { return countNotSendUsers; }
    bool SendAllSet() const override { return sendToAllUsers; }
    std::string AddFriendSource() const override { return "map"; }
    void EndFlyLetter() override;

private:
    void GuiGamers();
    void DrawNewFriendBtn(const Rect& rect);
    // The send-all button and its gamepad control.
    void DrawSendAll();
};

} // namespace bd
