#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiExToogleButton.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bd {

class EnemyInfo;
class PriceLoadIndicator;

// The network players with their places, names, ratings, scores and pictures: the server's list around
// the player ("All") or the player's friends who play. The lists are class-wide, so the replies fill
// them without a window; a server score of the player that differs from the profile's goes into the
// profile.
class Gui_NetGamers final : public Gui_WindowBase2 {
    BD_TYPE(Gui_NetGamers, Gui_WindowBase2)

public:
    using Users = std::vector<std::shared_ptr<EnemyInfo>>;

    // The players-list callback: stores the list, the player's row (appended when missing), the places
    // and the pictures to load. The place is the player's place in the server's list.
    static void OnGetUsers(const Users& list);
    static void OnGetUsers(const Users& list, int gamerPlace);
    // The friends callback: a list without a server place.
    static void OnGetFriends(const Users& list);
    // Connection callback of the friends button: acted on in the next frame.
    void GetAppFriends() { getAppFriends = true; }
    // The player's record from the profile.
    static std::shared_ptr<EnemyInfo> CreateGamerHolder();
    // Steps on the dispatcher object: the default pictures, then a download for each row with none.
    static Routine UpdateAvatars();
    // The picture of row `index`: a Facebook row's from its social id, a VK row's from `url`.
    static void LoadAvatars(int index, const std::optional<std::string>& url);
    // Social id to picture address: a download for the first row of each id.
    static void GetUsersInfoHandler(const std::map<std::string, std::string>& result);
    // Forgets the list and pops the state.
    void Return();
    void OnEscape() override;
    void OnEnterPressed() override { Return(); }
    // Forgets every class-wide list and flag.
    static void Clear();

    // --- Set on the template
    Rect gamersRect{};
    GuiExToogleButton allBtn2, friendsBtn2;
    GuiExLabel numLabel, nameLabel, scoreLabel, ratingLabel, gamerLabel, gamerScoreLabel;
    GuiIcon ratingIcon, avatarIcon, ramkaIcon, lineIcon;
    float rowHeight = 40;
    float row3PlaceHeight = 10;
    Ref<PriceLoadIndicator> spinner;

    // --- Class-wide
    // None while a list is awaited.
    static inline std::optional<Users> users;
    static inline std::vector<int> places;
    static inline std::vector<TexturePtr> avatars;
    // The player's row in `users`; -1 for none.
    static inline int gamerRow = -1;
    // The player's place the places were made with.
    static inline int gamerPlace = 0;
    // The social ids of the VK rows still without a picture, each followed by ",".
    static inline std::string vkUids;
    static inline bool hideSpinner = false;
    static inline bool updateAvatars = false;
    // Counts the lists, so a picture asked for an earlier list never lands in a later one.
    static inline int listVersion = 0;

    // --- Instance
    bool getAppFriends = false;

protected:
    void Start() override;
    void Update() override;
    void OnClientRect() override;
    void UpdateStrings() override;

private:
    void InitControls();
    // Empties the list, shows the spinner and marks the chosen button.
    void SwitchList(bool all);
};

} // namespace bd
