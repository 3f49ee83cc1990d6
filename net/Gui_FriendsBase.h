#pragma once

#include "engine/core/Math.h"
#include "engine/gui/GUIContent.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "net/CommandProcessor.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/gui/TextStyle.h"

#include <memory>
#include <string>
#include <vector>

namespace bd {

class EnemyInfo;
class JoyMap;

// A letter icon of a friend cell: where it is drawn while it flies to its resting place.
struct LetterAnim {
    Rect rect{};
};

// What the friends gift and ask windows share: a grid of friend cells (picture, frame, name and letter
// icon), choosing a friend with its letter's flight, the add-friend cell and the window's checks each
// frame. The friends are the map state's; the window is made and destroyed by the friends-letter state.
class Gui_FriendsBase : public Gui_WindowBase2 {
    BD_TYPE(Gui_FriendsBase, Gui_WindowBase2)

public:
    using Friends = std::vector<std::shared_ptr<EnemyInfo>>;

    static constexpr int COUNT_GAMER_ON_ROW = 3;

    // --- Set on the template
    Color overColor = Color::White();
    Vec2 gaps{};
    std::string buttonStyle = "Button";
    // The first cell.
    Rect buttonRect{0, 0, 100, 100};
    // The letter icon at rest, and where a sent letter rests; relative to the cell.
    Rect startLetterRect{};
    Rect sendedLetterRect{};
    TexturePtr sendedLetter;
    TexturePtr newFriendIcon;
    Rect newFriendIconRect{};
    TexturePtr ramka;
    Rect ramkaRect{};
    TextStyle nameStyle;
    // Added to the cell rectangle component by component.
    Rect nameRect{};
    float timeLetterOut = 1;
    Ease easeTypeLetter = Ease::OutCubic;

    // --- Run time
    std::vector<LetterAnim> letAnim;
    std::vector<GUIContent> gamersButtons;
    GUIContent newFriendContent;
    int countUsers = 0;
    bool current = false;
    bool readyToClose = false;
    bool showErrorDialog = false;

    // The visit's letter type (the friends-letter state's).
    static int LetterType();
    // The friend's sent flag of letter type `type`; other types count as not sent.
    static bool IsSentFor(const EnemyInfo& user, int type);
    // The map state's friend list; none without one.
    static const Friends* FriendList();
    // The map state's picture at `index`, else the default picture.
    static TexturePtr MapAvatar(int index);

protected:
    void Start() override;
    void Update() override;

    virtual bool isUserAlreadySend(const EnemyInfo& user) const = 0;
    // The not-sent count and the send-all flag of the window.
    virtual int& NotSentCount() = 0;
    virtual bool SendAllSet() const = 0;
    // The add-friend cell's source text for the invite list.
    virtual std::string AddFriendSource() const = 0;
    // Called when the last letter has landed.
    virtual void EndFlyLetter() = 0;
    // Closes without anything more (the state pops).
    void CloseWindow();

    // Whether friend cell `i` at `cell` is chosen this pass (button, gamepad or send-all); then chooses it.
    void CellButton(int i, const Rect& cell, EnemyInfo& user, bool joyPressed);
    // Chooses friend `i`: its letter flies to its resting place.
    void Choose(int i, EnemyInfo& user);
    // Picture, frame, letter and name of cell `i`.
    void DrawCellParts(int i, const Rect& cell, const EnemyInfo& user, const TexturePtr& picture,
                       const Rect& pictureRect, const Rect& frameRect, const TexturePtr& icon);
    // The add-friend cell at `cell` with its frame at `frameRect`, when logged in; answers whether it
    // was pressed (the invite list is then shown).
    bool DrawNewFriendCell(const Rect& cell, const Rect& frameRect, bool joyPressed);
    // Tints for the pointer over `rect` while the window is current.
    void TintWhenOver(const Rect& rect) const;
    void SetJoySkip(const std::string& map, const std::string& control, bool skip);
    // The send-all control's skip flag, set only when it changes.
    void SkipSendAll(const std::string& map, bool skip);
    // The state that must be on top for the window to act.
    static bool LetterStateCurrent();

private:
    int sendAllSkipped_ = -1;
};

} // namespace bd
