#pragma once

#include "engine/core/Ref.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <cstdint>
#include <functional>

namespace bd {

class JoyMap;

// Asks the player to rate the game: Yes, Later or Never. Any answer closes it; the close button and
// cancel answer Later.
class Gui_AskToLike final : public Gui_WindowBase2 {
    BD_TYPE(Gui_AskToLike, Gui_WindowBase2)

public:
    enum class RESULT : int32_t { YES = 0, LATER = 1, NEVER_REMIND = 2 };
    using ResultCallback = std::function<void(RESULT)>;

    static constexpr const char* kTemplate = "Gui_AskToLike";

    // Makes the window from its template with the callback and holds it with the modal wait.
    static void ShowWindow(ResultCallback onResult);
    // Answers once and closes.
    void ProceedButton(RESULT res);
    void OnEscape() override;

    ResultCallback OnResult;
    GuiExLabel messageLabel;
    GuiExButton btnYes, btnLater, btnNeverRemind;
    GuiIcon likeIcon;
    Ref<JoyMap> jMap;

protected:
    void Start() override;
    void OnShowSlideComplete() override;
    void OnClientRect() override;

private:
    bool answered_ = false;
};

} // namespace bd
