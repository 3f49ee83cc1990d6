#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "profile/Profile.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/gui/TextStyle.h"

#include <map>
#include <string>
#include <vector>

namespace bd {

// The golden keys of the current level, made from "Gui_KeyLetter" by the key-letter state: one row
// per friend's key with the key, the friend's picture and name; keys new in this run blink one after
// another. A line tells whether all keys are there; OK closes.
class Gui_KeyLetter final : public Gui_WindowBase2 {
    BD_TYPE(Gui_KeyLetter, Gui_WindowBase2)

public:
    // --- Set on the template; the rectangles of a row are relative to the row's corner
    // The first row's corner and the row height.
    Rect rowRect{};
    float yGap = 0;
    Rect keyRect{};
    TexturePtr key;
    Rect nameRect{};
    TextStyle nameLabelStyle;
    Rect avatarRect{};
    TexturePtr avatarNoneIcon;
    // Relative to the picture's position.
    Rect ramkaRect{};
    TexturePtr ramka;
    Rect infoRect{};
    TextStyle infoLabelStyle;
    Rect buttonOkRect{};
    // Relative to the button.
    Rect buttonOkIconRect{};
    TexturePtr buttonOkIcon;
    float animatePeriod = 0.4f;
    int animateLoop = 2;
    Ease animateEaseType = Ease::InOutSine;
    float checkAvatarTime = 3;

    // --- Run time
    LevelKeys levelKeys;
    std::vector<TexturePtr> avatars = std::vector<TexturePtr>(LevelKeys::MAX_KEY_COUNT);
    int addedIndex = -1;
    float alpha = 1;
    std::string infoText;
    float checkAvatarTimer = 0;

    // Picture addresses by social id: the first slot of each friend gets its picture.
    void GetUsersInfoHandler(const std::map<std::string, std::string>& result);
    void Return();

protected:
    void Start() override;
    void Update() override;
    void OnClientRect() override;
    void OnEscape() override { Return(); }
    void OnEnterPressed() override { Return(); }

private:
    void InitAvatars();
    void AnimateAdded();
    void OnComplete();
    bool Filled(int slot) const;
};

} // namespace bd
