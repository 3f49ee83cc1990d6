#pragma once

#include "engine/core/Ref.h"
#include "screens/states/GameState.h"

namespace bd {

class GameObject;

// The friends a letter can be sent to: gifts or help requests.
class State_LetterFriends final : public GameState {
public:
    State_LetterFriends() : GameState("LetterFriends") {}

    // Letter kinds the map asks for (CommandProcessor::LETTER_TYPE).
    static constexpr int EXTRA_LIVE = 1;
    static constexpr int SEND_GOLD = 2;
    static constexpr int REQUEST_FOR_HELP_LIVE = 4;
    static constexpr int REQUEST_FOR_HELP_GOLDEN_KEY = 5;

    static constexpr const char* kTemplate = "Net/Gui_Friends";
    static constexpr const char* kRequestTemplate = "Net/Gui_FriendsRequest";

    // The gift or the request window, then the money and lives panel hidden.
    void OnEnter() override;
    void OnExit() override;
    void OnReturn();
    // The social network's friends list on top (a VK profile's invitations).
    void ShowSocialFriendsListDialog();

    // The kind of letter to send; set before the push.
    int letterType = 0;
    Ref<GameObject> gui_go;
};

} // namespace bd
