#pragma once

namespace bd {

class GameObject;
class LifeMoney;

// The money and lives panels of the game manager's template, in the top-left corner: a gold counter
// with its plus button and, to its right, the lives on a heart with the countdown to the next life.
class LifeMoneyTemplate final {
public:
    LifeMoneyTemplate() = delete;

    // Builds the panels' object under `parent`; its creation step runs when the template's does.
    static LifeMoney* Build(GameObject& parent);
};

} // namespace bd
