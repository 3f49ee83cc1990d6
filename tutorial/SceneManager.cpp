#include "tutorial/SceneManager.h"

namespace bd::intro {

void SceneManager::Update() {
    is_finished = true;
}

} // namespace bd::intro
