#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <string>

namespace bd {

class GameObject;
class OverGUICamera;

// Helpers shared by the letter, key and prize windows.
namespace LetterWindowKit {
// Grid rows for `count` cells, `perRow` to a row: rounded up; 0 for no cells.
int Rows(int count, int perRow);
// An effect of template `fx` at a point of the screen (native GUI units), 5 units behind the over-GUI
// camera, under it and on its layer; null without the camera or the template.
GameObject* PlayFx(OverGUICamera* root, Vec2 screenGuiPoint, const std::string& fx);
// The picture is missing or still the placeholder.
bool NeedsPicture(const TexturePtr& picture);
// The map's picture of friend `socialId`; null when the map has none for them.
TexturePtr MapFriendPicture(const std::string& socialId);
} // namespace LetterWindowKit

} // namespace bd
