/*
 * Draws the two editing pages, one for whole-game parameters and one for a single level, in
 * immediate mode: a call shows the fields and writes edits straight back into gameParams or
 * levelParams. IntEditor and FloatEditor clamp to the ranges below and mark the data unsaved,
 * while Selector picks an index and marks nothing. Edits made by buttons or ticks set
 * notSavedToXML and notSavedToGame by hand. Each page opens with GUIBegin and closes with GUIEnd,
 * which may save, reload or drop the edited data, so references into it must not outlive that
 * call. The ball preview is cached in previewBalls between calls.
 */
#include "editor/GameEditor.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "foundation/GameManager.h"
#include "level/BallTypeCounts.h"
#include "level/LevelBlobValidator.h"
#include "level/StarsDB.h"
#include "map/world/SpecialLevels.h"
#include "profile/BonusNames.h"
#include "road/Ball.h"
#include "road/PredictableRandomSpawnParams.h"

#include <algorithm>
#include <stdexcept>

namespace bd {

namespace {

using P = EditGameParams;
constexpr int kColours = LevelBlobValidator::kColorCount;

// The fields' ranges: the editor's own, within what the parameter files accept.
constexpr int kRewardMax = std::min(10000000, P::kMaxReward);
constexpr int kStepsMax = std::min(1000, P::kMaxSteps);
constexpr int kCostMax = std::min(10000000, P::kMaxCost);
constexpr int kShieldCostMax = std::min(1000000, P::kMaxCost);
constexpr float kFactorMax = std::min(1000.0f, P::kMaxFactor);
// Three stars for each of netLevelsOffset levels, cut at 1000: an offset of 200 would give 600, an
// offset of 400 would give 1000.
constexpr int kStarsToPassMax = std::min(1000, 3 * SpecialLevels::netLevelsOffset);
constexpr int kBonusMax = std::min(100, P::kMaxBonusValue);
constexpr int kAddStepsMax = std::min(100, P::kMaxAddSteps);
constexpr int kShieldBonusMax = std::min(300, P::kMaxBonusValue);
constexpr int kShotsMax = std::min(100, LevelBlobValidator::kMaxDuelValue);
constexpr int kLifeMax = std::min(1000, LevelBlobValidator::kMaxDuelValue);
// Spell factors below 0 are refused by the file reader.
constexpr int kSpellMin = 0, kSpellMax = 100;
constexpr float kBlackFactorMax = std::min(1000.0f, LevelBlobValidator::kMaxSpeedFactor);
// Limits a bonus's value as well as its period in BonusEditor.
constexpr int kBonusPeriodMax = 1000;
constexpr int kLineMax = std::min(100, LevelBlobValidator::kMaxBallsCount);
constexpr int kWeightMax = std::min(100, LevelBlobValidator::kMaxBallsCount);

const Color kYellow{1, 0.92156863f, 0.015686275f, 1};

// The two colours each ball type is drawn in.
struct Pair {
    Color a, b;
};
const Color kB{0, 0, 1, 1}, kG{0, 1, 0, 1}, kR{1, 0, 0, 1}, kY = kYellow, kM{1, 0, 1, 1}, kW{1, 1, 1, 1},
                                                            kK{0, 0, 0, 1};
// Indexed by the BALL_TYPE value, so the order must follow that enum. The first seven entries
// repeat one colour and the other seven mix two: entry 7 is red and green, entry 13 green and
// yellow.
const Pair kPairs[kColours] = {{kB, kB}, {kG, kG}, {kR, kR}, {kY, kY}, {kM, kM}, {kW, kW}, {kK, kK},
                               {kR, kG}, {kB, kY}, {kY, kR}, {kM, kB}, {kG, kM}, {kR, kB}, {kG, kY}};

// Replaces the three characters of the first "{0}" with n: "Upgrades[{0}]:" and 5 give
// "Upgrades[5]:". The text must contain the mark, since replace throws std::out_of_range when find
// returns npos.
std::string Numbered(const char* text, size_t n) {
    std::string s = text;
    s.replace(s.find("{0}"), 3, std::to_string(n));
    return s;
}

// Gives 0 while there is no game manager or its stars DB is not alive, so a page can be drawn
// without them; Selector copes with the upper limit of -1 that follows.
int LevelCount() {
    const GameManager* gm = GameManager::instance.get();
    return gm && gm->starsDB.alive() ? static_cast<int>(gm->starsDB->db.size()) : 0;
}

void Yellow() {
    GUI::color = kYellow;
}
void White() {
    GUI::color = Color::White();
}

} // namespace

// Without gameParams only the path, the page switch and the buttons are drawn. The reference p
// ends with the block before GUIEnd, because Load replaces the object it refers to and Exit
// destroys it.
void GameEditor::OnEditGameParams() {
    float& scale = guiScaleGP;
    GUIBegin(scale);
    ShowXMLPath();
    if (gameParams) {
        EditGameParams& p = *gameParams;
        Yellow();
        GUILayout::Box("Main Game params", {GUILayout::ExpandWidth(false)});
        White();
        GUILayout::BeginHorizontal();
        GameLevelsColumn(p);
        GameUpgradesColumn(p);
        GameBlocksColumn(p);
        GameBonusColumn(p);
        GUILayout::FlexibleSpace();
        GUILayout::EndHorizontal();
    }
    GUIEnd();
}

// Entry 0 of levelStars is not offered: with 21 entries the selector runs from 1 to 20. One entry
// or none leaves just the heading.
void GameEditor::GameLevelsColumn(EditGameParams& p) {
    GUILayout::BeginVertical(GUI::skin->box, {GUILayout::ExpandWidth(false)});
    GUILayout::BeginHorizontal();
    GUILayout::Label(Numbered("Levels descs[{0}]:", p.levelStars.size()), GUI::skin->box,
                     {GUILayout::ExpandWidth(false)});
    CountField(p.levelStars.size());
    GUILayout::EndHorizontal();
    const int count = static_cast<int>(p.levelStars.size());
    if (count > 1) {
        Yellow();
        // Selector returns an index clamped to 1..count - 1, which is what makes the element
        // access below valid. The index is the same member the level page uses.
        curLevelIndex = Selector("Level N: ", curLevelIndex, 1, count - 1);
        White();
        StarsDB::LevelStars& s = p.levelStars[static_cast<size_t>(curLevelIndex)];
        // The clamp applies on drawing as well as on typing: a loaded value above the limit is cut
        // as soon as its field is shown, and the data is then marked unsaved.
        s.reward1Stars = IntEditor("Reward for 1 stars: ", s.reward1Stars, 0, kRewardMax);
        s.reward2Stars = IntEditor("Reward for 2 stars: ", s.reward2Stars, 0, kRewardMax);
        s.reward3Stars = IntEditor("Reward for 3 stars: ", s.reward3Stars, 0, kRewardMax);
        s.stepsTo1Stars = IntEditor("Steps to 1 star: ", s.stepsTo1Stars, 0, kStepsMax);
        s.stepsTo2Stars = IntEditor("Steps to 2 star: ", s.stepsTo2Stars, 0, kStepsMax);
        s.stepsTo3Stars = IntEditor("Steps to 3 star: ", s.stepsTo3Stars, 0, kStepsMax);
    }
    GUILayout::EndVertical();
}

void GameEditor::GameUpgradesColumn(EditGameParams& p) {
    GUILayout::BeginVertical(GUI::skin->box, {GUILayout::ExpandWidth(false)});
    GUILayout::BeginHorizontal();
    GUILayout::Label(Numbered("Upgrades[{0}]:", p.attackCosts.size()), GUI::skin->box,
                     {GUILayout::ExpandWidth(false)});
    CountField(p.attackCosts.size());
    GUILayout::EndHorizontal();
    const int upgrades = static_cast<int>(p.attackCosts.size());
    if (upgrades > 0) {
        Yellow();
        // Levels are shown from 1 but stored from 0, so level 1 edits element 0 of each cost list.
        curUpgradeLevel = Selector("Upgrade level: ", curUpgradeLevel, 1, upgrades);
        White();
        const size_t i = static_cast<size_t>(curUpgradeLevel - 1);
        // The selector's range comes from attackCosts alone. A cost list that is shorter than that
        // has no element for the higher levels, so its field is left out instead of being read
        // past the end.
        auto cost = [&](const char* label, std::vector<int>& costs, int max) {
            if (i < costs.size()) costs[i] = IntEditor(label, costs[i], 0, max);
        };
        cost("Cost attack: ", p.attackCosts, kCostMax);
        cost("Cost life  : ", p.lifeCosts, kCostMax);
        cost("Cost shield : ", p.shieldCosts, kShieldCostMax);
        cost("Cost powerup : ", p.powerUpCosts, kCostMax);
        cost("Cost reflect: ", p.reflectCosts, kCostMax);
    }
    GUILayout::BeginHorizontal();
    GUILayout::Label(Numbered("Heroine health upgrades[{0}]:", p.ulmaHealthCosts.size()), GUI::skin->box,
                     {GUILayout::ExpandWidth(false)});
    CountField(p.ulmaHealthCosts.size());
    GUILayout::EndHorizontal();
    const int health = static_cast<int>(p.ulmaHealthCosts.size());
    if (health > 0) {
        Yellow();
        cueUlmaHealthLevel = Selector("Health level: ", cueUlmaHealthLevel, 1, health);
        White();
        int& c = p.ulmaHealthCosts[static_cast<size_t>(cueUlmaHealthLevel - 1)];
        c = IntEditor("Cost heroine life: ", c, 0, kCostMax);
    }
    p.shieldBallProcFactor = FloatEditor("Shield ball factor: ", p.shieldBallProcFactor, 0, kFactorMax, 0.1f);
    p.reflectBallProcFactor =
        FloatEditor("Reflect ball factor: ", p.reflectBallProcFactor, 0, kFactorMax, 0.1f);
    GUILayout::EndVertical();
}

void GameEditor::GameBlocksColumn(EditGameParams& p) {
    GUILayout::BeginVertical(GUI::skin->box, {GUILayout::ExpandWidth(false)});
    GUILayout::BeginHorizontal();
    GUILayout::Label(Numbered("Level blocks[{0}]:", p.passData.size()), GUI::skin->box,
                     {GUILayout::ExpandWidth(false)});
    CountField(p.passData.size());
    GUILayout::EndHorizontal();
    const int blocks = static_cast<int>(p.passData.size());
    Yellow();
    // With no blocks the upper limit is -1; Selector raises it to 0, so the index becomes 0 and
    // the buttons and the emptiness test below must guard the access.
    curLevelPassIndex = Selector("Index: ", curLevelPassIndex, 0, blocks - 1);
    White();
    GUILayout::BeginHorizontal();
    GUI::enabled = blocks > 0;
    if (GUILayout::Button("Delete", {GUILayout::ExpandWidth(false)}) && blocks > 0) {
        p.passData.erase(p.passData.begin() + curLevelPassIndex);
        // After the erase the last valid index is blocks - 2. Deleting index 4 of 5 blocks clamps
        // 4 to 3, while deleting index 1 leaves 1, now the following block. The inner max keeps
        // the range valid when the only block goes.
        curLevelPassIndex = std::clamp(curLevelPassIndex, 0, std::max(0, blocks - 2));
        notSavedToXML = notSavedToGame = true;
    }
    GUI::enabled = true;
    if (GUILayout::Button("Add", {GUILayout::ExpandWidth(false)})) {
        StarsDB::LevelPass block;
        // The new block starts at the lowest values its two fields accept, so drawing it does not
        // alter it.
        block.levelNum = 1;
        block.starsCount = 1;
        p.passData.push_back(block);
        curLevelPassIndex = static_cast<int>(p.passData.size()) - 1;
        notSavedToXML = notSavedToGame = true;
    }
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
    // Tests the list itself and not the earlier count, because Delete or Add may have changed its
    // size in this same call.
    if (!p.passData.empty()) {
        StarsDB::LevelPass& b = p.passData[static_cast<size_t>(curLevelPassIndex)];
        // The outer max keeps the upper limit at 1 or more even when levelStars is empty;
        // std::clamp needs a range whose minimum does not exceed its maximum.
        const int levels =
            std::max(1, std::min(static_cast<int>(p.levelStars.size()), SpecialLevels::netLevelsOffset));
        b.levelNum = IntEditor("Level num: ", b.levelNum, 1, levels);
        b.starsCount = IntEditor("Stars to pass: ", b.starsCount, 1, kStarsToPassMax);
    } else {
        GUILayout::Label("No entries...");
    }
    GUILayout::EndVertical();
}

void GameEditor::GameBonusColumn(EditGameParams& p) {
    GUILayout::BeginVertical(GUI::skin->box, {GUILayout::ExpandWidth(false)});
    GUILayout::Label("BONUS params", GUI::skin->box);
    p.BONUS_ADD_STEP_COUNT = IntEditor("Add steps count: ", p.BONUS_ADD_STEP_COUNT, 1, kAddStepsMax);
    p.BONUS_ATTACK = IntEditor("Attack strength: ", p.BONUS_ATTACK, 1, kBonusMax);
    p.BONUS_BOMB_RADIUS = FloatEditor("Bomb radius: ", p.BONUS_BOMB_RADIUS, 0, P::kMaxBombRadius, 0.01f);
    p.BONUS_HP_REGEN = IntEditor("Regen health value: ", p.BONUS_HP_REGEN, 1, kBonusMax);
    p.BONUS_LIFE = IntEditor("Add health value: ", p.BONUS_LIFE, 1, kBonusMax);
    p.BONUS_POWERUP = IntEditor("Add powerup value: ", p.BONUS_POWERUP, 1, kBonusMax);
    p.BONUS_REFLECT = IntEditor("Add reflect value: ", p.BONUS_REFLECT, 1, kShieldBonusMax);
    p.BONUS_SHIELD = IntEditor("Add shield value: ", p.BONUS_SHIELD, 1, kShieldBonusMax);
    GUILayout::EndVertical();
}

// The selected level is held in a local until GUIEnd has returned. The tabs and the buttons of
// this call therefore still work with the old curLevelIndex, and the reload does not replace
// levelParams while the tabs hold a reference to it.
void GameEditor::OnEditLevelParams() {
    float& scale = guiScaleLP;
    GUIBegin(scale);
    ShowXMLPath();
    GUILayout::Box("Level params", {GUILayout::ExpandWidth(false)});
    Yellow();
    GUILayout::BeginHorizontal();
    const int level = Selector("Level N: ", curLevelIndex, 1, LevelCount() - 1);
    GUILayout::Label(levelVersion, {GUILayout::ExpandWidth(false)});
    toolBarIndex = GUILayout::Toolbar(toolBarIndex, toolbarStrings, {GUILayout::ExpandWidth(false)});
    const bool letter = GUILayout::Button("Add LETTER", {GUILayout::ExpandWidth(false)});
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
    White();
    if (letter) AddRandomLetter();
    if (levelParams) {
        if (toolBarIndex == 0)
            CommonParamsTab(*levelParams);
        else
            TrajectoryTab(*levelParams);
    }
    GUIEnd();
    // Moving to another level reads its parameters anew, so edits to the level being left that
    // were not saved are lost.
    if (level != curLevelIndex) {
        curLevelIndex = level;
        ReloadLevelParams();
    }
}

// The duel fields appear just for parameters that pass IsValid; the rocket name and any bonuses in
// the second box are drawn either way. The rocket name is shown as text and cannot be edited here.
void GameEditor::CommonParamsTab(EditLevelParams& p) {
    GUILayout::BeginHorizontal();
    GUILayout::BeginVertical(GUI::skin->box, {GUILayout::ExpandWidth(false)});
    if (p.IsValid()) {
        p.playerStepsCount = IntEditor("Player shots count: ", p.playerStepsCount, 1, kShotsMax);
        GUILayout::BeginHorizontal();
        p.aiIntellect = IntEditor("Enemy AI: ", p.aiIntellect, -1, LevelBlobValidator::kMaxDifficulty);
        // The name list starts with the entry for -1, hence the shift by one: -1 reads entry 0,
        // "Keep the current", and 4 reads entry 5, "VERYHARD". A value past the list shows an
        // empty name.
        const size_t ai = static_cast<size_t>(p.aiIntellect + 1);
        GUILayout::Label("  (AI name: " + (ai < ENEMY_AI_NAMES.size() ? ENEMY_AI_NAMES[ai] : std::string()) +
                             ")",
                         {GUILayout::ExpandWidth(false)});
        GUILayout::EndHorizontal();
        p.enemyStepsCount = IntEditor("Enemy shots count: ", p.enemyStepsCount, 1, kShotsMax);
        p.enemyStartLife = IntEditor("Enemy start life: ", p.enemyStartLife, 1, kLifeMax);
        GUILayout::Label("Enemy Spells:");
        p.enemyAttack = IntEditor("Attack : ", p.enemyAttack, kSpellMin, kSpellMax);
        p.enemyLife = IntEditor("Life   : ", p.enemyLife, kSpellMin, kSpellMax);
        p.enemyPowerup = IntEditor("Powerup: ", p.enemyPowerup, kSpellMin, kSpellMax);
        p.enemyShield = IntEditor("Shield : ", p.enemyShield, kSpellMin, kSpellMax);
        p.enemyReflect = IntEditor("Reflect : ", p.enemyReflect, kSpellMin, kSpellMax);
        p.blackSpallFactor =
            FloatEditor("Black spell factor: ", p.blackSpallFactor, 0, kBlackFactorMax, 0.1f);
    } else {
        GUILayout::Label("This level is not Duel or not exported via LevelsDB to XML");
    }
    GUILayout::EndVertical();
    GUILayout::BeginVertical(GUI::skin->box, {GUILayout::ExpandWidth(false)});
    GUILayout::Label("Enemy rocket: " + p.enemyRocketName);
    if (p.aiBonus1) {
        GUILayout::Label("Enemy Bonuses");
        BonusEditor("Bonus1", *p.aiBonus1);
    }
    if (p.aiBonus2) BonusEditor("Bonus2", *p.aiBonus2);
    GUILayout::EndVertical();
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
}

// Edits the bonus kind as a position in aiBonuses, with the enum name shown beside the number.
void GameEditor::BonusEditor(const std::string& name, AIBonusParams& bonus) {
    const auto* at = std::find(std::begin(aiBonuses), std::end(aiBonuses), bonus.bonus);
    int index = at == std::end(aiBonuses) ? 0 : static_cast<int>(at - std::begin(aiBonuses));
    GUILayout::BeginHorizontal();
    index = IntEditor(name, index, 0, static_cast<int>(std::size(aiBonuses)) - 1);
    const BONUS chosen = aiBonuses[index];
    // Compares with the stored bonus, not with the index given to IntEditor. A bonus absent from
    // aiBonuses starts at index 0, so drawing it replaces it with the first entry, and this test
    // is what marks that change.
    if (chosen != bonus.bonus) {
        bonus.bonus = chosen;
        notSavedToXML = notSavedToGame = true;
    }
    GUILayout::Label(std::string(EnumTableOf(chosen).Name(chosen)), {GUILayout::MinWidth(70)});
    GUILayout::EndHorizontal();
    bonus.period = IntEditor(name + " period", bonus.period, 1, kBonusPeriodMax);
    bonus.value = IntEditor(name + " value", bonus.value, 1, kBonusPeriodMax);
}

void GameEditor::TrajectoryTab(EditLevelParams& p) {
    if (!p.IsValid() || p.trajectoryBalls.empty()) {
        GUILayout::Label("This level not have valid trajectories");
        return;
    }
    const int roads = static_cast<int>(p.trajectoryBalls.size());
    GUILayout::BeginHorizontal();
    const int road = Selector("Trajectory N: ", trajectoryIndex, 0, roads - 1);
    GUILayout::Label("from: " + std::to_string(roads) + " trajectories", {GUILayout::ExpandWidth(false)});
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
    // previewBalls belongs to the road shown before, so it is dropped here and ShowPreview builds
    // one for the new road. The index is stored first because EditTrajectory is given the road at
    // trajectoryIndex.
    if (road != trajectoryIndex) {
        trajectoryIndex = road;
        previewBalls.reset();
    }
    EditTrajectory(&p.trajectoryBalls[static_cast<size_t>(trajectoryIndex)]);
    GUILayout::BeginHorizontal();
    BallCounts("Player Rocket Balls", p.playerBalls);
    BallCounts("Enemy Rocket Balls", p.enemyBalls);
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
}

void GameEditor::BallCounts(const std::string& title, std::shared_ptr<BallTypeCounts>& counts) {
    // A missing list or one of the wrong length is replaced by zeros for all types, since the loop
    // below indexes every one. A new object is made instead of resizing the old, so other holders
    // of the old pointer keep it unchanged. The replacement itself does not mark the data unsaved.
    if (!counts || counts->counts.size() != static_cast<size_t>(kColours)) {
        counts = std::make_shared<BallTypeCounts>();
        counts->counts.assign(kColours, 0);
    }
    GUILayout::BeginVertical(GUI::skin->box, {GUILayout::ExpandWidth(false)});
    GUILayout::Label(title);
    for (int t = 0; t < kColours; ++t) {
        int& w = counts->counts[static_cast<size_t>(t)];
        w = IntEditor(std::string(BallTypeName(static_cast<BALL_TYPE>(t))) + ": ", w, 0, kWeightMax);
    }
    GUILayout::EndVertical();
}

// Draws one ball as two brackets, the left in the pair's first colour and the right in its second,
// then restores the content colour. The type indexes kPairs unchecked, so callers must pass 0 to
// kColours - 1.
void GameEditor::ColourPair(int type) {
    // Built once, on the first call, as a copy of the skin's label style; later changes to the
    // skin do not reach it.
    static GUIStyle style = [] {
        GUIStyle s = GUI::skin->label;
        s.name = "ballpair";
        s.padding = {0, 0, 2, 2};
        s.fontStyle = FontStyle::Bold;
        return s;
    }();
    const Pair& pair = kPairs[type];
    const Color before = GUI::contentColor;
    GUI::contentColor = pair.a;
    GUILayout::Label("(", style, {GUILayout::ExpandWidth(false)});
    GUI::contentColor = pair.b;
    GUILayout::Label(")", style, {GUILayout::ExpandWidth(false)});
    GUI::contentColor = before;
}

// Shows one tick box per ball type and rebuilds the set from the boxes. Returns true when the set
// was changed; EditTrajectory instead learns of it through the unsaved flags.
bool GameEditor::EditBallFlags(const std::string& label, std::vector<BALL_TYPE>& set) {
    std::vector<BALL_TYPE> ticked;
    GUILayout::BeginHorizontal();
    GUILayout::Label(label, {GUILayout::ExpandWidth(false)});
    for (int t = 0; t < kColours; ++t) {
        const BALL_TYPE type = static_cast<BALL_TYPE>(t);
        const bool on = std::find(set.begin(), set.end(), type) != set.end();
        ColourPair(t);
        if (type == BALL_TYPE::COLOR7_BLACK) GUI::backgroundColor = Color{0.5f, 0.5f, 0.5f, 1};
        if (GUILayout::Toggle(on, "", {GUILayout::Width(18), GUILayout::Height(18)})) ticked.push_back(type);
        GUI::backgroundColor = Color::White();
    }
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
    // The ticks come out in ascending order without repeats, so the old set is brought to the same
    // form before comparing. A stored {3, 1, 1} equals ticks {1, 3} and is left as it was. A type
    // outside the boxes can't be ticked, so it makes the two differ and is dropped.
    std::vector<BALL_TYPE> sortedSet = set;
    std::sort(sortedSet.begin(), sortedSet.end());
    sortedSet.erase(std::unique(sortedSet.begin(), sortedSet.end()), sortedSet.end());
    if (ticked == sortedSet) return false;
    set = ticked;
    notSavedToXML = notSavedToGame = true;
    return true;
}

void GameEditor::EditTrajectory(TrajectoryBalls* road) {
    if (!road) {
        GUI::contentColor = Color{1, 0, 0, 1};
        GUILayout::Label("Wrong spawner type!");
        GUI::contentColor = Color::White();
        return;
    }
    // The unsaved flags double as a change detector: they are cleared, the editors below set them
    // on any edit, and the earlier state is merged back afterwards. A return added in between
    // would have to restore them, or earlier unsaved edits would lose their mark.
    const bool wasXML = notSavedToXML, wasGame = notSavedToGame;
    notSavedToXML = notSavedToGame = false;
    GUILayout::BeginVertical(GUI::skin->box);
    EditBallFlags("Common colors: ", road->overrideBalls);
    // The row is remembered and erased after the loop, because erasing inside it would leave the
    // line reference invalid while its colours are still to be drawn.
    std::optional<size_t> removed;
    for (size_t i = 0; i < road->ballsLines.size(); ++i) {
        BallsLine& line = road->ballsLines[i];
        GUILayout::BeginHorizontal();
        line.period = IntEditor("Period:", line.period, 1, kLineMax);
        line.length = IntEditor("Length:", line.length, 1, kLineMax);
        if (GUILayout::Button("  X  ", {GUILayout::ExpandWidth(false)})) removed = i;
        GUILayout::FlexibleSpace();
        GUILayout::EndHorizontal();
        GUILayout::BeginHorizontal();
        GUILayout::Space(20);
        EditBallFlags("Colors", line.overrideBalls);
        GUILayout::EndHorizontal();
    }
    if (removed) {
        road->ballsLines.erase(road->ballsLines.begin() + static_cast<long>(*removed));
        notSavedToXML = notSavedToGame = true;
    }
    if (GUILayout::Button("Add line", {GUILayout::ExpandWidth(false)})) {
        BallsLine line;
        line.period = 1;
        line.length = 1;
        road->ballsLines.push_back(line);
        notSavedToXML = notSavedToGame = true;
    }
    const bool changed = notSavedToXML || notSavedToGame;
    notSavedToXML |= wasXML;
    notSavedToGame |= wasGame;
    ShowPreview(*road, changed);
    GUILayout::EndVertical();
}

// Generating happens on "R", after an edit or when no preview is held; otherwise the stored balls
// are redrawn, so the row stays the same from one call to the next.
void GameEditor::ShowPreview(const TrajectoryBalls& road, bool changed) {
    GUILayout::BeginHorizontal();
    const bool again = GUILayout::Button("R", {GUILayout::ExpandWidth(false)});
    if (again || changed || !previewBalls) {
        if (!generator) generator = std::make_shared<PredictableRandomSpawnParams>();
        std::vector<BALL_TYPE> balls;
        try {
            if (ApplyToSpawnerParams(generator.get(), road)) {
                generator->Validate();
                // The size test caps the row at ballsPreviewLen even if the generator returns more
                // balls than asked for.
                for (const SpawnBall& b : generator->Generate(ballsPreviewLen))
                    if (balls.size() < static_cast<size_t>(ballsPreviewLen)) balls.push_back(b.type);
            }
        } catch (const std::exception& e) {
            status = std::string("No preview: ") + e.what();
        }
        // Stored even when empty after a failure. An empty list still counts as a preview, so a
        // road that cannot be generated is not retried on each call, and the message remains in
        // status.
        previewBalls = std::move(balls);
    }
    for (BALL_TYPE t : *previewBalls) {
        // Types outside the colour table are skipped, as ColourPair does not check its index.
        const int i = static_cast<int>(t);
        if (i >= 0 && i < kColours) ColourPair(i);
    }
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
}

} // namespace bd
