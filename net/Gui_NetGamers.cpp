/*
 * Shows a table of network players, filled by replies that may come when no window is open. A
 * reply ends in OnGetUsers, which stores the rows, finds the player among them, numbers the places
 * and raises flags; the next Update of a window hides the spinner and starts UpdateAvatars, which
 * sets pictures loading. The list is class-wide and replaced as a whole, with listVersion raised,
 * so late pictures of an older list find no slot. OnClientRect draws whatever has arrived so far.
 */
#include "net/Gui_NetGamers.h"

#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "foundation/GameManager.h"
#include "foundation/JoyManager.h"
#include "foundation/SoundButton.h"
#include "net/CommandProcessor.h"
#include "net/Connector.h"
#include "net/EnemyInfo.h"
#include "net/FBHelper.h"
#include "net/NetworkDuel.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "screens/gui/PriceLoadIndicator.h"
#include "screens/states/States.h"

#include <string>
#include <utility>

namespace bd {

namespace {

// Places of the top three stay; the player's neighbourhood follows from this place on.
constexpr int kTopPlaces = 7;

void RequestGlobalList() {
    RequestObject::WaitConnection([] { Connector::instance()->GetNetUserList(); }, [] {});
}

int ServerPlace() {
    const Connector* c = Connector::instance();
    return c->processor ? c->processor->gamerPlace : 0;
}

// The slot of row `index` of the list of version `version`, while that list is shown.
RequestObject::AvatarArray RowPictures(int version) {
    // The list is looked up when this function is called, not when the picture is asked for: a
    // list dropped or replaced in the meantime gives null.
    return [version]() -> std::vector<TexturePtr>* {
        if (!Gui_NetGamers::users || Gui_NetGamers::listVersion != version) return nullptr;
        return &Gui_NetGamers::avatars;
    };
}

} // namespace

// --- The lists

std::shared_ptr<EnemyInfo> Gui_NetGamers::CreateGamerHolder() {
    auto gamer = std::make_shared<EnemyInfo>();
    if (const Profile* p = Profile::current.get()) {
        gamer->name = p->name;
        gamer->rating = p->rating;
        gamer->score = p->netScore;
        gamer->userId = p->userId;
        gamer->socialId = p->socialId;
        gamer->socialType = p->socialType;
    }
    return gamer;
}

void Gui_NetGamers::OnGetUsers(const Users& list) {
    OnGetUsers(list, ServerPlace());
}

void Gui_NetGamers::OnGetFriends(const Users& list) {
    OnGetUsers(list, 0);
}

void Gui_NetGamers::OnGetUsers(const Users& list, int place) {
    Users rows;
    // Null records are dropped, because drawing and picture loading dereference the rows without a
    // test.
    for (const auto& u : list)
        if (u) rows.push_back(u);
    Profile* p = Profile::current.get();
    int row = -1;
    for (size_t i = 0; i < rows.size() && p; ++i) {
        if (rows[i]->userId != p->userId) continue;
        row = static_cast<int>(i);
        // The server's score wins over the profile's; the rating is worked out again from it, and
        // a save is requested when there is a GameManager.
        if (rows[i]->score != p->netScore) {
            p->netScore = rows[i]->score;
            p->rating = NetworkDuel::calcRating(p->netScore);
            States::net_main.needUpdateRating = true;
            if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
        }
        break;
    }
    // A list without the player, or a missing profile, gets a record added at the end before the
    // places are counted, so gamerRow is valid afterwards: after four friends the player has row 4
    // and place 5.
    if (row < 0) {
        rows.push_back(CreateGamerHolder());
        row = static_cast<int>(rows.size()) - 1;
    }
    places.clear();
    for (size_t i = 0; i < rows.size(); ++i)
        places.push_back(static_cast<int>(i) + 1);
    // The top three, then the player's neighbourhood; only rows the list has get a place.
    if (place > kTopPlaces)
        for (int d = -2; d <= 2; ++d) {
            // Place 50 with the player in row 5 of 8 turns places 1 to 8 into 1, 2, 3, 48, 49, 50,
            // 51, 52. Neighbours past either end of the list are skipped.
            const int i = row + d;
            if (i >= 0 && i < static_cast<int>(places.size())) places[static_cast<size_t>(i)] = place + d;
        }
    users = std::move(rows);
    gamerRow = row;
    gamerPlace = place;
    // The pictures still belong to the previous list until UpdateAvatars refills them; the new
    // version makes downloads for that list miss.
    ++listVersion;
    hideSpinner = true;
    updateAvatars = true;
    RequestObject::HideConnect = true;
}

void Gui_NetGamers::Clear() {
    users.reset();
    places.clear();
    avatars.clear();
    gamerRow = -1;
    gamerPlace = 0;
    vkUids.clear();
    hideSpinner = false;
    updateAvatars = false;
    // Raised and not reset to 0, so a download still under way cannot match a later list by
    // number.
    ++listVersion;
}

// --- Pictures

Routine Gui_NetGamers::UpdateAvatars() {
    const int version = listVersion;
    // One default picture per row, so that row and slot share an index. The routine then gives up
    // a frame, in which the list can be dropped or replaced, hence the test that follows.
    avatars.assign(users ? users->size() : 0, RequestObject::avatarDefault);
    co_await NextFrame{};
    if (!users || listVersion != version) co_return;
    vkUids.clear();
    for (size_t i = 0; i < users->size() && i < avatars.size(); ++i) {
        if (!RequestObject::IsEmptySlot(avatars[i])) continue;
        const EnemyInfo& u = *(*users)[i];
        // A Facebook address is made from the social id, so these rows can load at once. VK ids
        // are gathered, as in "12,34,", and their rows load when GetUsersInfoHandler is given the
        // addresses.
        if (u.socialType == SOCIAL_TYPE::FB)
            LoadAvatars(static_cast<int>(i), std::nullopt);
        else if (u.socialType == SOCIAL_TYPE::VK && !u.socialId.empty())
            vkUids += u.socialId + ",";
    }
}

void Gui_NetGamers::LoadAvatars(int index, const std::optional<std::string>& url) {
    RequestObject* ro = RequestObject::instance;
    if (!ro || !users || index < 0 || static_cast<size_t>(index) >= users->size()) return;
    const EnemyInfo& u = *(*users)[static_cast<size_t>(index)];
    std::string address;
    if (u.socialType == SOCIAL_TYPE::FB) {
        if (RequestObject::FB_URL.empty() || u.socialId.empty()) return;
        address = ro->PictureUrl(u.socialId);
    } else if (u.socialType == SOCIAL_TYPE::VK && url) {
        address = *url;
    } else {
        return;
    }
    RequestObject::LoadAvatarsByUrl(address, RowPictures(listVersion), index);
}

// Rows are found by social id, not by index, so a reply that outlives its list still pairs
// pictures with the right players.
void Gui_NetGamers::GetUsersInfoHandler(const std::map<std::string, std::string>& result) {
    if (!users) return;
    for (const auto& [socialId, url] : result)
        for (size_t i = 0; i < users->size(); ++i)
            if ((*users)[i]->socialId == socialId) {
                LoadAvatars(static_cast<int>(i), url);
                break;
            }
}

// --- The window

void Gui_NetGamers::InitControls() {
    for (GuiExButton* b : {static_cast<GuiExButton*>(&allBtn2), static_cast<GuiExButton*>(&friendsBtn2)})
        b->InitUpdate();
    for (GuiExLabel* l : {&numLabel, &nameLabel, &scoreLabel, &ratingLabel, &gamerLabel, &gamerScoreLabel})
        l->InitUpdate();
}

void Gui_NetGamers::Start() {
    Gui_WindowBase2::Start();
    hideSpinner = false;
    allBtn2.press = true;
    friendsBtn2.press = false;
    InitControls();
    // Set before the request, so the reply finds it. It captures no window and fills class-wide
    // data, so it can outlast this one.
    CommandProcessor::getUsersDelegat = [](const Users& list) { OnGetUsers(list); };
    RequestGlobalList();
    JoyManager::ScaleCurControlls(localScale);
}

void Gui_NetGamers::UpdateStrings() {
    Gui_WindowBase2::UpdateStrings();
    InitControls();
}

void Gui_NetGamers::Return() {
    users.reset();
    States::net_gamers.OnReturn();
}

void Gui_NetGamers::OnEscape() {
    if (States::net_gamers.is_current()) Return();
}

void Gui_NetGamers::SwitchList(bool all) {
    allBtn2.press = all;
    friendsBtn2.press = !all;
    users.reset();
    ++listVersion;
    hideSpinner = false;
    if (PriceLoadIndicator* s = spinner.get()) s->gameObject()->SetActive(true);
    if (all) {
        RequestGlobalList();
    } else {
        // The connection may come after the window has gone, so the callback holds a Ref and tests
        // it.
        Ref<Gui_NetGamers> self(this);
        RequestObject::WaitConnection(
            [self] {
                if (Gui_NetGamers* w = self.get()) w->GetAppFriends();
            },
            [] {});
    }
}

void Gui_NetGamers::Update() {
    Gui_WindowBase2::Update();
    if (getAppFriends) {
        getAppFriends = false;
        const Profile* p = Profile::current.get();
        if (p && p->socialType == SOCIAL_TYPE::FB) FBHelper::instance()->GetAppFriends(OnGetFriends);
    }
    if (updateAvatars) {
        updateAvatars = false;
        if (RequestObject* ro = RequestObject::instance) ro->StartRoutine(UpdateAvatars());
    }
    if (PriceLoadIndicator* s = spinner.get()) {
        s->Update(windowRect);
        s->gameObject()->SetActive(!showSlideInProgress && !hideSpinner);
    }
}

void Gui_NetGamers::OnClientRect() {
    if (users) {
        GUI::BeginGroup(gamersRect);
        float y = 0;
        const bool separated = gamerPlace > kTopPlaces;
        for (size_t i = 0; i < users->size(); ++i) {
            const EnemyInfo& u = *(*users)[i];
            if (static_cast<int>(i) == gamerRow) {
                gamerLabel.Draw(u.name, Vec2{0, y});
                gamerScoreLabel.Draw(std::to_string(u.score), Vec2{0, y});
            } else {
                nameLabel.Draw(u.name, Vec2{0, y});
                scoreLabel.Draw(std::to_string(u.score), Vec2{0, y});
            }
            if (i < places.size()) numLabel.Draw(std::to_string(places[i]), Vec2{0, y});
            ratingIcon.Draw(0, y);
            ratingLabel.Draw(std::to_string(u.rating), Vec2{0, y});
            // UpdateAvatars sizes the pictures after the list is stored, so a new row may have no
            // slot yet.
            if (i < avatars.size() && avatars[i]) {
                avatarIcon.texture = avatars[i];
                avatarIcon.Draw(0, y);
                ramkaIcon.Draw(0, y);
            }
            // The gap after the third row marks the jump in places: with the default heights the
            // fourth row starts at 80 + 10 + 40 = 130, not 120.
            if (i == 2 && separated) {
                lineIcon.Draw(0, y);
                y += row3PlaceHeight;
            }
            y += rowHeight;
        }
        GUI::EndGroup();
    }
    // The buttons come after the rows, since SwitchList empties the list that the loop above
    // walks.
    allBtn2.Draw();
    if (allBtn2.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("All"))) SwitchList(true);
    friendsBtn2.Draw();
    if (friendsBtn2.lastPressed || SoundButton::BtnSnd(JoyManager::IsPressed("NetFriends")))
        SwitchList(false);
}

} // namespace bd
