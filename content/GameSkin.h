#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace bd {

class GUISkin;

// The game's immediate-mode GUI skin on the procedural art, in DejaVu fonts: windows, boxes, buttons and
// toggles (each button style with hover and pressed states), the windows' "Header" and "ButtonClose",
// the tinted fill "FoneWhite", the empty style "none", and the level header's styles "LevelHeaderFone"
// and "LevelHeaderProgressFill"; the achievement windows' "ButtonTriangleLeft", "ButtonTriangleRight",
// "WhiteText" and "VerticalScrollbar" (with its thumb); the counter panels' "InfoPanelFone", "InfoPanelText"
// and "InfoPanelPlus"; and the full-screen backdrop picture. Built once, on first use (drawing the shared art
// if it is not drawn yet).
class GameSkin final {
public:
    GameSkin() = delete;

    static constexpr const char* kHeader = "Header";
    static constexpr const char* kButtonClose = "ButtonClose";
    static constexpr const char* kFoneWhite = "FoneWhite";
    static constexpr const char* kHeaderFone = "LevelHeaderFone";
    static constexpr const char* kHeaderProgressFill = "LevelHeaderProgressFill";
    static constexpr const char* kButtonTriangleLeft = "ButtonTriangleLeft";
    static constexpr const char* kButtonTriangleRight = "ButtonTriangleRight";
    static constexpr const char* kWhiteText = "WhiteText";
    static constexpr const char* kVerticalScrollbar = "VerticalScrollbar";
    // The counter panels of gold and lives.
    static constexpr const char* kInfoPanelFone = "InfoPanelFone";
    static constexpr const char* kInfoPanelText = "InfoPanelText";
    static constexpr const char* kInfoPanelPlus = "InfoPanelPlus";
    // The hint bubble's box and its text; the arrow picture is the texture kTooltipArrow.
    static constexpr const char* kTooltipBox = "TooltipBox";
    static constexpr const char* kTooltipText = "TooltipText";
    static constexpr const char* kTooltipArrow = "Skin/TooltipArrow";

    static std::shared_ptr<GUISkin> Get();
    // The backdrop picture, registered as the texture "Skin/Fone".
    static TexturePtr Fone();
};

} // namespace bd
