#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

#include <string>

namespace bd {

class RPGIconsManager;
class Sprite;
class SpriteText;

// One number plate of a side on the duel panel (power-up, reflect or shield): an icon and a number.
// A plate at 0 is grey, its icon hidden and, by default, the whole plate hidden.
class DuelIconTextPanel : public Component {
    BD_TYPE(DuelIconTextPanel, Component)

public:
    DuelIconTextPanel() = default;

    // Records the text's colour and the manager on the parent.
    void Awake() override;
    void OnDestroy() override;

    // "+" (when not 0 and `needPlusMark`), the number, "%" (when not 0 and `needProcentMark`).
    void SetNum(int num, bool need_fx, bool gray_flag);
    void SetText(const std::string& s, bool need_fx, bool gray_flag);
    void SetGray(bool flag);
    // Switches the plate's object; the first activation makes every sprite under it pixel-perfect.
    void SetPanelActive(bool flag);
    // The glow copy flashes and the number shrinks from `fxTextScale`; nothing without `additiveMaterial`.
    void PingFX();
    void PingIcon();
    void PingText();
    // The plate text for `num` with these marks.
    static std::string FormatNum(int num, bool plus, bool procent);

    // --- Editor-set ---------------------------------------------------------------------------
    Ref<SpriteText> text;
    bool needPlusMark = false;
    bool needProcentMark = false;
    Ref<Sprite> icon;
    MaterialPtr additiveMaterial;
    float fxTime = 0.6f;
    float fxTextScale = 1.8f;
    bool disableInGrayMode = true;

    // --- Run time -----------------------------------------------------------------------------
    Ref<Sprite> additive_icon;
    TweenPtr icon_tweener;
    TweenPtr text_tweener;
    Color old_text_color;
    Ref<RPGIconsManager> manager;
    bool activatedAllready = false;

private:
    void InitAdditiveIcon();
    Vec3 textScale_{1, 1, 1};
};

} // namespace bd
