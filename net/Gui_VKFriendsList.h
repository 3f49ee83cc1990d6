#pragma once

#include "engine/gui/GUIContent.h"
#include "engine/render/Texture.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/GuiScroller.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/gui/TextStyle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

class EnemyInfo;

// The social network's friends list, for invitations: every friend the social-friends state delivers,
// one row each with picture, name and tick, a search over the names, OK (the state's invitation) and
// Cancel. Only rows in view are drawn; their pictures live in a fixed number of recycled slots.
class Gui_VKFriendsList final : public Gui_WindowBase2 {
    BD_TYPE(Gui_VKFriendsList, Gui_WindowBase2)

public:
    using Friends = std::vector<std::shared_ptr<EnemyInfo>>;

    // --- Set on the template
    int COUNT_FRIEND_BUFFER = 30;
    GuiExLabel vkHeader;
    GuiIcon vkIcon;
    GuiIcon searchIcon;
    // One row per friend.
    GuiScroller scroller;
    Color overColor = Color::White();
    std::string buttonStyle = "box";
    // The row button: x, width and height, and a y offset added to the row's position.
    Rect buttonRect{0, 0, 100, 50};
    // Relative to the row.
    Rect avatarRect{};
    Rect checkBoxRect{};
    TexturePtr checkBoxIcon;
    TexturePtr checkBoxOffIcon;
    Rect separatorRect{};
    TexturePtr separatorIcon;
    Rect nameRect{};
    TextStyle nameStyle;
    GuiExLabel mainLabel;
    GuiExLabel friendsLabel;
    GuiExLabel selectLabel;
    // Text key of the invitation text.
    std::string postToWallId;
    GuiExButton buttonOk;
    GuiExButton buttonCancel;
    GuiExButton buttonSearchDel;
    Rect searchRect{};
    std::string searchStyle = "vkField";

    // --- Run time
    Friends initFriends;
    std::string searchValue;
    bool enabledButtons = false;
    bool current = false;
    std::vector<TexturePtr> avatars;
    std::vector<int> avatarIdxs;
    std::vector<GUIContent> friendsButtons;

    // Whether `name` contains `search`, Latin and Cyrillic letters compared without regard to case and
    // everything else as it is (bytes that are no UTF-8 match only themselves).
    static bool NameMatches(std::string_view name, std::string_view search);

    void OnEscape() override;
    void UpdateTextStyles();
    void GetSocialFriends();
    void NewSearch();
    // The picture slot's picture of the friend at list position `fullIndex`.
    TexturePtr GetAvatar(int fullIndex);
    void InitAvatar(int fullIndex, int index);
    void Return();

protected:
    void Start() override;
    void Update() override;
    void OnClientRect() override;
    void UpdateStrings() override;

private:
    void GuiGamers();
    void DrawGamers();
    // Empty slots for a list of `count` friends.
    void ResetSlots(size_t count);
    Friends shown_;
};

} // namespace bd
