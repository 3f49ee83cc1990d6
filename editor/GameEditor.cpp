#include "editor/GameEditor.h"

#include "engine/files/Files.h"
#include "engine/prefs/Prefs.h"
#include "foundation/GamePrefs.h"
#include "profile/Profile.h"

#include <pugixml.hpp>

#include <optional>
#include <string>

namespace bd {

namespace {

// This build's version text, from the tunables.
std::string BundleVersion() {
    return GamePrefs::instance()->BUNDLE_VER;
}

std::string GameDesignFile(const char* name) {
    return std::string(GameEditor::GAME_DESIGN_FOLDER) + "/" + name;
}

} // namespace

std::string GameEditor::rootFolder() {
    return Files::DataRoot();
}

void GameEditor::ClearOldLevelsParams() {
    ClearOldLevelsParams(BundleVersion());
}

void GameEditor::ClearOldLevelsParams(const std::string& bundleVersion) {
    if (Prefs::GetString(CUR_BUNDLE_NUMBER) == bundleVersion) return;
    Prefs::SetString(CUR_BUNDLE_NUMBER, bundleVersion);
    Prefs::Save();
    if (const std::shared_ptr<Profile>& profile = Profile::current) {
        // The blob versions stay: blobs are not parameter files.
        profile->gameParamsVersion = 0;
        profile->levelParamsVersion.clear();
        profile->rocketLevelVersion.clear();
        profile->multiplayerVersion.clear();
    }
    Files::Data().DeleteMatching(GAME_DESIGN_FOLDER, "*.xml");
}

// The stars, gate and shop tables the file writes to come with the level tables; until then a readable
// file changes nothing.
void GameEditor::ApplyGameParamsUpdateFromXML() {
    const std::optional<std::string> text = Files::Data().ReadText(GameDesignFile(GAME_PARAMS_NAME));
    pugi::xml_document doc;
    const bool readable = text && doc.load_string(text->c_str()) && doc.child("EditGameParams");
    if (!readable && Profile::current) Profile::current->gameParamsVersion = 0;
}

// Spawn parameters come with train spawning; until then no kind is predictable.
bool GameEditor::ApplyToSpawnerParams(TrainSpawnParams* /*spawnParams*/,
                                      const TrajectoryBalls& /*trajectoryBalls*/) {
    return false;
}

// The level's shot finder does not exist yet, so there is nothing to apply to.
void GameEditor::ExportToLevel(const EditLevelParams& /*params*/, int /*level*/) {}

} // namespace bd
