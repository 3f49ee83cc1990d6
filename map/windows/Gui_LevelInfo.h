#pragma once

#include "duel/Spell.h"
#include "duel/SpellFactors.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "level/StarsDB.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiExSprite.h"
#include "screens/gui/Gui_BaseInfoWindow.h"
#include "screens/gui/TextStyle.h"

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace bd {

class Gui_RecordsPanel;
class LevelBlob;
struct LevelDesc;

// The window a duel level opens on the map before it starts: the level number in the header, both
// avatars, their spell levels side by side and starting lives, a text about the opponent, and the
// three stars of the level with the crystals each missing star is worth. Its button starts the level.
class Gui_LevelInfo final : public Gui_BaseInfoWindow {
    BD_TYPE(Gui_LevelInfo, Gui_BaseInfoWindow)

public:
    static constexpr int kRows = 5;

    // `key`'s text with "{0}" replaced by `value`.
    static std::string Format(const std::string& key, int value);
    // value + 1, rounded to the nearest integer with halves to even; 0 below 0.
    static int RoundEnemyValue(float value);

    // --- Filled by the opener
    int data_levelNum = 0;
    // The level's blob for a level that is not a built-in scene; none otherwise.
    std::shared_ptr<const LevelBlob> data_levelBlob;
    int data_star1Steps = 0;
    int data_star2Steps = 0;
    int data_star3Steps = 0;

    // --- Template
    Rect fone1Rect{};
    Rect fone2Rect{};
    TexturePtr star1;
    TexturePtr star2;
    TexturePtr star3;
    TexturePtr starEmpty;
    // Between the three star places, which start at iconRect.
    Vec2 starIconsOffset{};
    TextStyle starLabelStyle;
    // Relative to a star place.
    Rect starLabelRect{};
    Rect crystalIconRect{};
    TexturePtr crystalIcon;
    // One spell type and picture a row: attack, life, shield, power-up, reflect.
    std::array<SpellType, kRows> skillType{SpellType::ATTACK, SpellType::LIFE, SpellType::SHIELD,
                                           SpellType::POWERUP, SpellType::REFLECTION};
    std::array<TexturePtr, kRows> skillIcons;
    // Player column; base of the opponent column.
    Rect skillIconsRect1{};
    Rect skillIconsRect2{};
    // x: from the player column to the opponent column; y: between rows.
    Vec2 skillOffset{};
    // The level number of the first row.
    Rect firstSkillRect{};
    TextStyle numberStyle;
    // The question mark of a spell not available yet, relative to each icon place.
    Rect voprosRect{};
    TexturePtr voprosIcon;
    TextStyle counterStyle;
    Rect counterPlayerRect{};
    Rect counterEnemyRect{};
    Rect counterIconPlayerRect{};
    Rect counterIconEnemyRect{};
    TexturePtr counterIcon;
    // The opponent's text, and its colour for the replay warning.
    GuiExLabel enemyDesc;
    Color replayColor{0.8f, 0.12f, 0.08f, 1};
    Rect battleRect{};
    TexturePtr battleIcon;
    // Avatars: the background, face and frame, relative to their position.
    Vec2 playerAvatarPos{};
    GuiExSprite playerFone;
    GuiExSprite playerSprite;
    GuiExSprite playerRamka;
    Vec2 enemyAvatarPos{};
    GuiExSprite enemyFone;
    GuiExSprite enemySprite;
    GuiExSprite enemyRamka;
    std::string recordsPanelPrefub;
    float recordsWindowY = 0;
    float recordsPanelShiftTime = 0.5f;
    Ease recordsPanelShiftEaseType = Ease::OutQuad;
    // The pulse of the crystals of the missing stars.
    Color crystallColor = Color::White();
    Color endCrystallColor = Color::White();
    float curCrystallScale = 1;
    float endCrystallScale = 1.5f;
    float crystalColorTime = 1;
    Ease crystalEase = Ease::InOutSine;
    LoopType crystalLoopType = LoopType::Yoyo;

    // --- Run time
    std::optional<std::array<int, kRows>> guiPlayerLevels;
    std::array<int, kRows> guiEnemyLevels{};
    int playerLife = 0;
    int enemyLife = 0;
    Ref<Gui_RecordsPanel> recordsPanel;
    int starsForLevel = 0;
    StarsDB::LevelStars levelStars;
    bool endInit = false;
    // Set by the connection callback, which may run on another thread.
    std::atomic<bool> checkRecords{false};

    // Finds the level's description and shows it; without one the window destroys itself.
    void Init();
    // The level table's description, or one built from the blob; none (logged) when there is none.
    std::optional<LevelDesc> GetLevelDesc();
    void UpdateLevelInfo(const LevelDesc& levelDesc, const SpellFactors& playerSpellFactors,
                         const SpellFactors& enemySpellFactors);
    // The opponent's level per spell in the order attack, powerup, life, shield, reflect.
    static std::array<int, kRows> CalcEnemySpellLevels(const std::array<int, kRows>& playerLevels,
                                                       const SpellFactors& playerSpellFactors,
                                                       const SpellFactors& enemySpellFactors);
    void DrawStarInfo(Rect iconRect, const TexturePtr& icon, int num, TextStyle& style, int starNum);
    void DrawPlayerInfo();
    void CenterLevelInfo();
    void CheckRecords();
    void OnWaitingConnection();
    void OnFailConncetion();
    void OnEndSlideRecords();

protected:
    void OnDestroy() override;
    void Start() override;
    void OnShowSlideComplete() override;
    void OnGUI() override;
    void OnClientRect() override;
    void UpdateStyles() override;
    void UpdateStrings() override;

private:
    TweenPtr recordsTween_;
    // The records panel's slide holds one count of the global slide-in.
    bool recordsSliding_ = false;
};

} // namespace bd
