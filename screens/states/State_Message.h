#pragma once

#include "screens/states/GameState.h"

#include <string>

namespace bd {

// A message box.
class State_Message final : public GameState {
public:
    State_Message() : GameState("Message") {}

    // The message asked for, by the localisation keys of its title and text.
    void Show(const std::string& titleKey, const std::string& textKey) {
        this->titleKey = titleKey;
        this->textKey = textKey;
    }
    std::string titleKey;
    std::string textKey;
};

} // namespace bd
