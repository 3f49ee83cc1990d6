#pragma once

#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <cstdint>
#include <functional>

namespace bd {

// Asks the player to rate the game: yes, later or never again. Any answer closes it; cancel is
// "later".
class Gui_AskToLike final : public Gui_WindowBase2 {
    BD_TYPE(Gui_AskToLike, Gui_WindowBase2)

public:
    enum class RESULT : int32_t { YES = 0, LATER = 1, NEVER_REMIND = 2 };
    using OnResult = std::function<void(RESULT)>;

    static constexpr const char* kTemplate = "Gui_AskToLike";

    // Creates the window from its template with the callback and shows it modally.
    static void ShowWindow(OnResult onResult);
    // Answers once and closes.
    void Answer(RESULT result);

    OnResult onResult;
    GuiExLabel messageLabel;
    GuiExButton btnYes;
    GuiExButton btnLater;
    GuiExButton btnNever;

protected:
    void Start() override;
    void OnClientRect() override;
    void OnEscape() override;

private:
    bool answered_ = false;
};

} // namespace bd
