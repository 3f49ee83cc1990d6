#pragma once

#include "engine/resources/Asset.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bd {

// A clip (by resource path) that repeats: every `period` seconds (± a random `spread`), for
// `overallLength` seconds (0 or less: until stopped).
struct AdvancedClip {
    std::string clip;
    float period = 0;
    float spread = 0;
    float overallLength = 0;
};

// The table of the game's clips, a data asset named "SoundDB" (assets/SoundDB.xml). Each entry names
// its clip by resource path ("Sounds/SFX/buttonClick"), as the sound manager's Play takes it. Reading
// the asset looks the paths up among the registered clips (the content's boot registers the game's)
// and logs those that name none.
class SoundDB final : public Asset {
public:
    static const TypeInfo& StaticType() {
        static const TypeInfo info{"SoundDB", &Asset::StaticType()};
        return info;
    }
    const TypeInfo& GetType() const override { return StaticType(); }

    SoundDB() = default;
    ~SoundDB() override;
    SoundDB(const SoundDB&) = delete;
    SoundDB& operator=(const SoundDB&) = delete;

    // The table in use (set by the sound manager's Init), or null; cleared when that table goes.
    static inline SoundDB* instance = nullptr;

    using ClipField = std::pair<std::string_view, std::string SoundDB::*>;
    using AdvancedField = std::pair<std::string_view, AdvancedClip SoundDB::*>;
    // The plain clip entries and the repeating ones, in table order.
    static const std::vector<ClipField>& ClipFields();
    static const std::vector<AdvancedField>& AdvancedFields();

    // <SoundDB><buttonClick>Sounds/SFX/buttonClick</buttonClick>...<notes><clip>path</clip>...</notes>
    // <dieHearth><clip>path</clip><period>0.8</period><spread>0</spread><overallLength>0</overallLength>
    // </dieHearth>...</SoundDB>. Throws SerialError on a malformed number.
    void Read(const pugi::xml_node& root) override;

    std::string introMusic;
    std::string menuMusic;
    std::string mapMusic;

    std::string collisionBall;
    std::string wrongCollisionBall;
    std::string buttonClick;
    std::string checkBoxClick;
    std::string playerShot;
    std::string swapBalls;
    std::string enemyShot;
    std::string spellUsePowerup;
    std::string spellUseShield;
    std::string spellUseReflect;
    std::string playerDamage;
    std::string enemyDamage;
    std::string addShot;
    std::string duelWin;
    std::string duelLoose;
    std::string loaded;
    std::string candleOn;
    std::string candleOff;
    std::string airplaneDown;
    std::string ravenDestroyed;
    std::string coindDrop;
    std::string getCoin;
    std::string beginTurn;
    std::string endTurn;
    std::string buySound;
    std::string airplaneFire;
    std::string airplaneFireBig;
    std::string airplaneFireFail;
    std::vector<std::string> notes;
    std::string wrongNote;
    std::string freeBird;
    std::string newAchievementHorn;
    std::string playerRocketExplosion;
    std::string enemyRocketExplosion;
    std::string wispDie;
    std::string beetleDie;

    std::string addLife;
    std::string looseLife;
    std::string addGoldCoin;
    std::string looseGoldCoint;
    std::string windowShow;
    AdvancedClip dieHearth;
    std::string ressurrection;
    std::string buyBundle;
    std::string bonusActivation;
    std::string addCrystals;
    std::string looseCrystals;
    std::string showSelectBall;
    std::string onBallSelected;
    std::string star1Show;
    std::string star2Show;
    std::string star3Show;
    std::string compliteLevel;
    std::string unblockLevel;
    std::string getOneGift;
    std::string getAllGifts;
    std::string starCollected1;
    std::string starCollected2;
    std::string starCollected3;
    std::string crystalsCollected;
    AdvancedClip scoresGrow;
    std::string sendLetter;
    std::string showKey;
    std::string enemyBonusActivate;
    std::string enemyBonusFly;
    std::string timerEnd;
};

} // namespace bd
