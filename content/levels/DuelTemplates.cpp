#include "content/levels/DuelTemplates.h"

#include "content/duel/DuelContent.h"
#include "duel/SpellInstance.h"
#include "duel/gui/BallsGUI.h"
#include "duel/gui/Gui_DuelPanel.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

#include <string>

namespace bd {

namespace {

GameObject* MakeDuelPanel(const std::string& name) {
    GameObject* root = GameObject::Create(name);
    DuelContent::SetUpSpellInstance(*root->AddComponent<SpellInstance>());
    auto* panel = root->AddComponent<Gui_DuelPanel>();
    panel->playerBallsGui = GameObject::Create("Player Panel", &root->transform())->AddComponent<BallsGUI>();
    panel->enemyBallsGui = GameObject::Create("Enemy Panel", &root->transform())->AddComponent<BallsGUI>();
    return root;
}

} // namespace

void DuelTemplates::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    DuelContent::Register();
    Resources::RegisterTemplate(kDuelPanel, [] { return MakeDuelPanel(kDuelPanel); });
    for (const char* mode : {"HdWide", "HdQuad", "MobileWide", "MobileQuad", "Steam", "AppleTV"}) {
        const std::string name = std::string(kDuelPanel) + "_" + mode;
        Resources::RegisterTemplate(name, [name] { return MakeDuelPanel(name); });
    }
}

} // namespace bd
