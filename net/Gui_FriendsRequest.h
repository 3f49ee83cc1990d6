#pragma once

#include "net/Gui_FriendsBase.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiScroller.h"

#include <string>

namespace bd {

// The ask window: every friend of the map state's list in a scrolled grid, to be asked for a life or
// a golden key (the visit's letter type), one at a time or all at once, and the add-friend cell. It
// closes at once; the requests go out in the background once the server connection is there.
class Gui_FriendsRequest final : public Gui_FriendsBase {
    BD_TYPE(Gui_FriendsRequest, Gui_FriendsBase)

public:
    static constexpr const char* kJoyMap = "JMap_FriendsRequest";

    // --- Set on the template
    GuiScroller scroller;
    Rect avatarRect{};
    TexturePtr letterIconKey;
    TexturePtr letterIconLive;
    GuiExLabel mainLabel;
    std::string headerStyleName = "Header";
    // The send-all button, and its icon relative to it.
    Rect sendAllBtn{};
    std::string sendAllStyle = "Button";
    GuiExLabel sendAllLabel;
    TexturePtr sendAllIcon;
    Rect sendAllRect{};

    // --- Run time
    int countSelect = 0;
    bool alreadySend = false;
    std::string headerLabel;
    bool sendAnalytics = false;

    void OnEscape() override;
    void OnEnterPressed() override;
    void UpdateTextStyles();
    bool isUserAlreadySend(const EnemyInfo& user) const override;
    void Return();
    // The requests of type `type` to the chosen friends not asked before, on the connection's call;
    // answers whether there were any.
    static bool SendLetters(int type);
    // Rows of the grid for `friends` friends and the add-friend cell.
    static int RowsFor(int friends);

protected:
    void Start() override;
    void Update() override;
    void OnClientRect() override;
    void DrawHeader() override;
    void UpdateStrings() override;
    int& NotSentCount() override { return countSelect; }
    bool SendAllSet() const override { return alreadySend; }
    std::string AddFriendSource() const override;
    void EndFlyLetter() override;

private:
    void GuiGamers();
    void DrawLetters();
    void DrawNewFriendBtn(const Rect& rect, int row);
    void DrawSendAll();
    static void FailSendLetter() {}
    bool IsLifeRequest() const;
};

} // namespace bd
