#pragma once

#include "editor/EditGameParams.h"
#include "editor/EditLevelParams.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "level/StarsDB.h"
#include "profile/BONUS.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bd {

class AIBonuses;
class BallManager;
class BallTypeCounts;
class BestBallFinder;
class CustomSpawnParams;
class DuelComponent;
class Rocket;
class RocketFilter;
class TrainSpawnParams;
class PredictableRandomSpawnParams;
class TrajectoryBalls;
struct LevelDesc;
enum class BALL_TYPE : int32_t;

// The parameter editor: a window over the running game (F12 in a run with the editor) with a page
// of the game parameters and a page of a level's duel parameters, drawn in immediate mode. Its
// class-wide members are the parameter files' services, used in every build.
class GameEditor final : public Component {
    BD_TYPE(GameEditor, Component)

public:
    enum class Page { Game, Level };

    // Without the editor enabled in the build data the object destroys itself.
    void Awake() override;
    // F12, the backup delay and the requests carried over from the drawing.
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;
    ~GameEditor() override;

    // Shows the editor over the current screen (the wait state holds its object); false when it is
    // shown already or another window is waited for.
    bool Show();
    bool IsShown() const;
    // The two pages, one per drawing step.
    void OnEditGameParams();
    void OnEditLevelParams();
    // A row: label, "-", the value's field, "+"; the result within min..max. A change marks the
    // edits unsaved.
    int IntEditor(const std::string& label, int value, int min, int max);
    float FloatEditor(const std::string& label, float value, float min, float max, float step);
    void ShowXMLPath();
    // A test letter of gold or crystals in the profile's letters.
    void AddRandomLetter();
    void StartCurLevel();
    // Closes the editor: the records go, and the wait state is popped.
    void Exit();
    void ReloadLevelParams();

    // Whole invariant numbers only ("12x", " 5", "" are none).
    static std::optional<int> ParseInt(const std::string& text);
    static std::optional<float> ParseFloat(const std::string& text);

    // Editor-set: the backdrop over the screen and its tint.
    TexturePtr foneTexture;
    Color foneColor{1, 1, 1, 1};

    std::optional<EditGameParams> gameParams;
    std::optional<EditLevelParams> levelParams;
    int curLevelIndex = 1;
    int curLevelPassIndex = 0;
    int curUpgradeLevel = 0;
    int cueUlmaHealthLevel = 0;
    int trajectoryIndex = 0;
    std::string levelVersion;
    float minScale = 0.5f;
    float maxScale = 3;
    float guiScaleGP = 1;
    float guiScaleLP = 1;
    int splitGroup = 0;
    std::vector<std::string> toolbarStrings{"Common Params", "Trajectory balls"};
    int toolBarIndex = 0;
    static constexpr BONUS aiBonuses[] = {BONUS::NONE, BONUS::ATTACK, BONUS::LIFE, BONUS::SHIELD,
                                          BONUS::REFLECT};
    int ballsPreviewLen = 40;
    std::optional<std::vector<BALL_TYPE>> previewBalls;
    // Spawn parameters of the previews, made on the first one and destroyed with the editor.
    std::shared_ptr<PredictableRandomSpawnParams> generator;
    bool saveLevelXml = false;
    bool saveGameXml = false;
    bool backUpXml = false;
    bool backUpGame = false;
    bool backUpGamePressed = false;
    float backupWaitTimer = 0;
    float backupWaitTime = 1;
    // The page shown, and the outcome of the last save or load ("" for none).
    Page page = Page::Game;
    std::string status;

    // Edits not yet written to the file, or not yet applied to the game; cleared when the editor starts.
    static inline bool notSavedToXML = false;
    static inline bool notSavedToGame = false;
    // Reloads the level record in the next frame; nothing sets it.
    static inline bool backupLevelToDo = false;
    // Shown under the buttons when not empty; nothing fills it.
    static inline std::string serverLog;
    static const std::vector<std::string> ENEMY_AI_NAMES;
    // The beginning of the social ids of test letters.
    static constexpr const char* kTestSocialPrefix = "test-";

    // The objects of a loaded level that level parameters act on; any but the first two may be missing.
    struct LiveLevelObjects {
        Ref<DuelComponent> dc;
        Ref<BestBallFinder> ballFinder;
        Ref<RocketFilter> playerRocketFilter;
        Ref<Rocket> enemyRocket;
        Ref<RocketFilter> enemyRocketFilter;
        Ref<BallManager> ballManager;
        Ref<BestBallFinder> aiBallFinder;
        Ref<AIBonuses> aiBonuses;
    };

    // Folder of the parameter files under the data root, and their names ({0}: the level number).
    static constexpr const char* GAME_DESIGN_FOLDER = "GameDesign";
    static constexpr const char* GAME_PARAMS_NAME = "GameParams.xml";
    static constexpr const char* LEVEL_PARAMS_NAME = "LevelParams{0}.xml";
    static constexpr const char* GAME_PARAMS_CSV_NAME = "GameParams.csv";
    // Setting: the build version whose parameter files are on disk.
    static constexpr const char* CUR_BUNDLE_NUMBER = "CurBuildNumber";

    // The data root: the game's persistent data folder.
    static std::string rootFolder();
    // The root followed by "/GameDesign/".
    static std::string gameDesingFolder();
    static std::string GetGameParamsPath();
    static std::string GetLevelParamsPath(int level);
    // The same paths relative to the data root, as engine/files reaches them.
    static std::string GameParamsFile();
    static std::string LevelParamsFile(int level);

    // The record of "GameParams.xml"; none when the file is missing or refused (unreadable, a DTD, out
    // of range: one warning naming the file and the element or reason).
    static std::optional<EditGameParams> GetEditGameParams();
    // The record of the level's "LevelParams{0}.xml", refused like the game's when it is not a valid
    // duel record; none without a file.
    static std::optional<EditLevelParams> LoadLevelParams(int level);
    // A record of the game manager's stars and upgrade tables and the shop's bonus values.
    static EditGameParams ImportGameParams();
    // Whether `params` is one the editor saves: both step counts above 0.
    static bool IsValidLevelParams(const EditLevelParams* params);
    // Writes "GameParams.xml" (a record in range only) and applies it; false when nothing was written.
    static bool SaveGameParams(const EditGameParams& params);
    // Writes a valid record to the level's "LevelParams{0}.xml"; false when nothing was written.
    static bool SaveLevelParams(const EditLevelParams& params, int level);
    // Extracts the parameters of the level now loaded and writes them to that level's file.
    static bool SaveCurrentLevelToXML(int level);
    // "GameParams.csv" from "GameParams.xml": one line per stars entry, "i,steps3,steps2,steps1,
    // reward3,reward2,reward1"; without a readable "GameParams.xml" nothing is written.
    static bool SaveLevelsToCSV();

    // Set when new game parameters arrived from the server; the parameter editor reloads them.
    static inline std::atomic<bool> backupGameToDo{false};
    // The stars table before the last application of the game parameters; none before the first.
    static inline std::optional<std::vector<StarsDB::LevelStars>> backupStarsDB;
    // Whether the parameters are being edited against the server; this build never edits them.
    static bool IsEditParamsEnabled() { return false; }

    // Start-up clean-up: when the stored build version differs from this build's, stores the new one,
    // resets the profile's parameter versions and deletes every "*.xml" of the game-design folder.
    static void ClearOldLevelsParams();
    // The same against `bundleVersion`.
    static void ClearOldLevelsParams(const std::string& bundleVersion);
    // Applies "GameParams.xml" to the stars table and the shop's bonus values, after a backup of the
    // stars table; from the second application of a run the player's steps are moved so that earned
    // stars stay. A missing or refused file leaves the tables and sets the profile's
    // gameParamsVersion to 0 so the server copy is fetched again.
    static void ApplyGameParamsUpdateFromXML();
    // backupStarsDB = a copy of the game manager's stars entries.
    static void BackupStarsDB();
    // The record into the game manager's stars table and the shop.
    static void ExportToGame(const EditGameParams& params);
    // Moves the profile's steps of each level whose star count would change between the backup and the
    // present stars table onto the present threshold of the old count; saves the profile when any moved.
    static void RecalculateProfileLevelSteps();
    // For a level with a scene of its own: applies its "LevelParams{0}.xml" to the loaded level.
    static std::optional<LiveLevelObjects> ApplyLevelParamsToLevel(int level);
    // The same for any level, with the editor's log lines.
    static std::optional<LiveLevelObjects> ApplyLevelParamsToLevelFromEditor(int level);
    // The level's step counts, start life and opponent spell factors from its record, when it has one.
    static void ExtractLevelDescFromLevel(int level, LevelDesc& levelDesc);
    // The parameters of the level now loaded; none without a duel component or shot finder.
    static std::optional<EditLevelParams> ExtractLevelParams();
    // One record per spawner, in list order; spawners of neither custom nor predictable kind are left out.
    static std::vector<TrajectoryBalls> ExtractTrajectoryBalls(BallManager* ballManager);
    // A predictable spawner's record; none (warned) for another kind.
    static std::optional<TrajectoryBalls> ExtractSpawnerParams(const TrainSpawnParams* spawnParams);
    static TrajectoryBalls ExtractCustomSpawnerParams(const CustomSpawnParams& csp);
    // Without the game parameters' XML file in the design folder, the profile's gameParamsVersion
    // becomes 0.
    static void ValidateGameParamsXMLVersion();
    // Predictable spawn parameters take a road's common colours and one sequence per ball line
    // (period → cycle, length → run); any other kind is warned about and answers false.
    static bool ApplyToSpawnerParams(TrainSpawnParams* spawnParams, const TrajectoryBalls& trajectoryBalls);
    // Applies a level's parameters to the live level: the duel's numbers, the shot finder's
    // difficulty, the launchers' colour sets, the spawners' ball supplies and the AI's bonuses.
    // Without a duel component or a shot finder only the player's colours and the supplies apply,
    // and the answer is none.
    static std::optional<LiveLevelObjects> ExportToLevel(const EditLevelParams& params, int level);
    // The duel component and the shot finder, or none when either is missing; then the launchers,
    // the ball manager, the AI's finder and its bonuses (in the scene, else under the opponent's
    // launcher, inactive objects included).
    static std::optional<LiveLevelObjects> CollectLevelObects();
    // The scene's launchers (else the launcher manager's two): one is the player's; of two, the
    // first when tagged "Player", else the second.
    static void CollectRockets(LiveLevelObjects& objects);
    // A filter takes the colours of counts that are not all 0, and is initialised again.
    static void ApplyRockeyBalls(RocketFilter* filter, const std::shared_ptr<BallTypeCounts>& counts);
    // Each spawner takes the record at its road index; a count that differs from the spawners' is
    // logged and changes nothing, a road index outside the records keeps that spawner's parameters.
    static void ApplyTrajectoryBalls(BallManager* ballManager,
                                     const std::vector<TrajectoryBalls>& trajectories, int level);
    // Custom spawn parameters that deal the record's fixed types.
    static std::shared_ptr<CustomSpawnParams> CreateCustomSpawnParams(const TrajectoryBalls& trajectoryBalls);

private:
    // The window frame: backdrop, scale slider and scaled area; then the bottom rows.
    void GUIBegin(float& scale);
    void GUIEnd();
    void PageRow();
    void FrameWork();
    int Selector(const std::string& label, int value, int min, int max);
    template <class T, class Parse>
    T NumberEditor(const std::string& label, T value, T min, T max, T step, float buttonWidth,
                   float fieldWidth, Parse parse, bool mark);
    void CountField(size_t count);
    void GameLevelsColumn(EditGameParams& p);
    void GameUpgradesColumn(EditGameParams& p);
    void GameBlocksColumn(EditGameParams& p);
    void GameBonusColumn(EditGameParams& p);
    void CommonParamsTab(EditLevelParams& p);
    void TrajectoryTab(EditLevelParams& p);
    void BonusEditor(const std::string& name, AIBonusParams& bonus);
    void BallCounts(const std::string& title, std::shared_ptr<BallTypeCounts>& counts);
    // The road editor, colour toggles and preview of a road's supply; EditBallFlags answers a change.
    void EditTrajectory(TrajectoryBalls* road);
    bool EditBallFlags(const std::string& label, std::vector<BALL_TYPE>& set);
    void ShowPreview(const TrajectoryBalls& road, bool changed);
    void ColourPair(int type);
    // The game's tables as a record, with the upgrade costs of "GameParams.xml" when it is readable.
    static EditGameParams FreshGameParams();
    void SaveToXML();
    void LoadFromXML();
    void SetStatus(const std::string& text, bool failure);
    // Scroll of each page's view.
    Vec2 scroll_[2]{};
    // Number fields met in this pass, and the text typed into the focused one (named editKey_).
    int editorCount_ = 0;
    std::string editKey_;
    std::string editText_;
    bool validLevel() const { return levelParams && levelParams->IsValid(); }
};

} // namespace bd
