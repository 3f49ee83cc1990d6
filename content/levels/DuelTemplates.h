#pragma once

namespace bd {

// The duel's scene templates: the duel panel ("Duel/Gui_DuelPanel") and the same panel under the
// names the template sets give it for each screen mode ("Duel/Gui_DuelPanel_HdWide", ...). The
// panel holds the spell caster and the two sides' ball rows in "Player Panel" and "Enemy Panel".
class DuelTemplates final {
public:
    DuelTemplates() = delete;

    static constexpr const char* kDuelPanel = "Duel/Gui_DuelPanel";

    // Registers every template; later calls do nothing.
    static void Register();
};

} // namespace bd
