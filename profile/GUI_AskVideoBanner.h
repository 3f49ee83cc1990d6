#pragma once

#include "engine/render/Texture.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_WindowBase2.h"

#include <string>

namespace bd {

class JoyMap;

// The map's offer of a prize for watching a video: crystals below level 40, a shield bonus from 40
// to 43, a shield or a life bonus above. A watched video grants the prize with its fly-up.
class GUI_AskVideoBanner final : public Gui_WindowBase2 {
    BD_TYPE(GUI_AskVideoBanner, Gui_WindowBase2)

public:
    static constexpr const char* kTemplate = "GUI_AskVideoBanner";

    enum class PrizeType : int32_t { CRYSTALLS = 0, BONUS_SHIELD = 1, BONUS_LIFE = 2 };
    static constexpr int SHIELD_LEVEL = 39;
    static constexpr int SHIELD_LIFE_LEVEL = 43;

    // The level last won.
    static inline int level = 0;

    // Makes the window from its template and waits for it; null when it cannot be made.
    static GUI_AskVideoBanner* ShowWindow();

    // The prize for the profile's level; no crystals to give close the window at once.
    void ChoosePrize();
    // The video's two outcomes.
    void OnVideoFinished(const std::string& bannerType);
    void OnVideoSkipped();
    void OnEscape() override;

    GuiExLabel prizeCountLabel;
    GuiExLabel messageLabel;
    GuiExButton btnYes;
    Rect prizeIcon{};
    // Set on the template.
    TexturePtr crystallIcon;
    TexturePtr lifeIcon;
    TexturePtr shieldIcon;
    std::string crystalldAddFX;
    std::string shieldAddFX;
    std::string lifeAddFX;
    Ref<JoyMap> jMap;

    PrizeType prizeType = PrizeType::CRYSTALLS;
    int prizeCount = 0;

protected:
    void Start() override;
    void OnShowSlideComplete() override;
    void OnClientRect() override;

private:
    TexturePtr IconOfPrize() const;
    // The fly-up of the prize in front of the main camera, with its count.
    void ShowFlyUp(const std::string& effect, const TexturePtr& icon);
    void Close();
};

} // namespace bd
