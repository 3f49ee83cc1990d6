#pragma once

#include "screens/gui/GuiExLabel.h"
#include "screens/gui/Gui_BaseInfoWindow.h"

#include <memory>
#include <string>

namespace bd {

class LevelBlob;

// The window a duel level opens on the map before it starts: the level's number in the header and
// the shots each star allows; its button starts the level.
class Gui_LevelInfo final : public Gui_BaseInfoWindow {
    BD_TYPE(Gui_LevelInfo, Gui_BaseInfoWindow)

public:
    // `key`'s text with "{0}" replaced by `value`.
    static std::string Format(const std::string& key, int value);

    int data_levelNum = 0;
    // The level's blob for a level that is not a built-in scene; none otherwise.
    std::shared_ptr<const LevelBlob> data_levelBlob;
    int data_star1Steps = 0;
    int data_star2Steps = 0;
    int data_star3Steps = 0;

    // One line per star count, three stars first: the stars and "LEVEL_INFO_STEPS".
    GuiExLabel starsLine;
    float lineStep = 56;

protected:
    // The header shows the data set after the window was made.
    void Start() override;
    void UpdateStrings() override;
    void OnClientRect() override;
};

} // namespace bd
