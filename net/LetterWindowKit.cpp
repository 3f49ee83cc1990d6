/*
 * Computes grid rows, places effects in front of the interface camera and looks up friend pictures
 * already loaded for the map.
 */
#include "net/LetterWindowKit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "net/RequestObject.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/OverGUICamera.h"
#include "screens/states/States.h"

namespace bd {

// Seven cells, three to a row, give (7 + 2) / 3 = 3 rows. A row width of zero or less means one
// cell per row.
int LetterWindowKit::Rows(int count, int perRow) {
    if (count <= 0) return 0;
    if (perRow <= 0) return count;
    return (count + perRow - 1) / perRow;
}

GameObject* LetterWindowKit::PlayFx(OverGUICamera* root, Vec2 screenGuiPoint, const std::string& fx) {
    if (!root || fx.empty()) return nullptr;
    Vec3 at = AspectKeeper::GameGUIToWorld(root->GetComponent<Camera>(),
                                           Vec3{screenGuiPoint.x, screenGuiPoint.y, 0});
    at.z = root->transform().position().z + 5;
    GameObject* go = Resources::Instantiate(fx);
    if (!go) return nullptr;
    go->transform().SetPosition(at);
    go->transform().SetParent(&root->transform(), true);
    // Must follow SetParent, because the layer is given to the camera's children and the effect
    // has to be among them.
    root->SetLayerToAllChilds();
    return go;
}

bool LetterWindowKit::NeedsPicture(const TexturePtr& picture) {
    return RequestObject::IsEmptySlot(picture);
}

TexturePtr LetterWindowKit::MapFriendPicture(const std::string& socialId) {
    const State_SelectLevel& map = States::select_level;
    const int index = map.GetFriendIndex(socialId);
    // An unknown friend, a missing list, a list too short and a placeholder all give null.
    if (index < 0 || !map.avatars || index >= static_cast<int>(map.avatars->size())) return nullptr;
    TexturePtr picture = (*map.avatars)[static_cast<size_t>(index)];
    return NeedsPicture(picture) ? nullptr : picture;
}

} // namespace bd
