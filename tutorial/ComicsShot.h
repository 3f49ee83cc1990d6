#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUISkin.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace bd {

class ComicsShower;

// One shot of a comics: an optional picture, an optional background that replaces the comics'
// background, and a localized text. A child object of its ComicsShower.
class ComicsShot final : public Component {
    BD_TYPE(ComicsShot, Component)

public:
    // Takes the player's style and skin and reads the localized text again.
    void UpdateData();
    // Draws the shot at the player's current alphas; without a player, an error label.
    void Draw();

    TexturePtr picture;
    TexturePtr overrideBackground;
    Vec2 posPicture{0, 0};
    std::string textLocID;
    Rect rectText{0, 0, 300, 300};
    bool useStandartRect = true;

    // --- Run time
    Ref<ComicsShower> parent;
    std::shared_ptr<GUISkin> skin;
    std::string text;

protected:
    void Start() override;

private:
    ComicsShower* FindParent();
};

} // namespace bd
