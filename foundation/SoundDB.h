#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/resources/Asset.h"

#include <string_view>
#include <utility>
#include <vector>

namespace bd {

// A clip that repeats: every `period` seconds (± a random `spread`), for `overallLength` seconds
// (0 or less: until stopped).
struct AdvancedClip {
    AudioClipPtr clip;
    float period = 0;
    float spread = 0;
    float overallLength = 0;
};

// The table of the game's clips, a data asset named "SoundDB" (assets/SoundDB.xml). The asset names
// each clip by its resource path ("Sounds/SFX/buttonClick"); reading it resolves the paths against
// the game's synthesised clips. A path that names no clip is logged and leaves its entry empty.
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

    using ClipField = std::pair<std::string_view, AudioClipPtr SoundDB::*>;
    using AdvancedField = std::pair<std::string_view, AdvancedClip SoundDB::*>;
    // The plain clip entries and the repeating ones, in table order.
    static const std::vector<ClipField>& ClipFields();
    static const std::vector<AdvancedField>& AdvancedFields();

    // <SoundDB><buttonClick>Sounds/SFX/buttonClick</buttonClick>...<notes><clip>path</clip>...</notes>
    // <dieHearth><clip>path</clip><period>0.8</period><spread>0</spread><overallLength>0</overallLength>
    // </dieHearth>...</SoundDB>. Throws SerialError on a malformed number.
    void Read(const pugi::xml_node& root) override;

    AudioClipPtr introMusic;
    AudioClipPtr menuMusic;
    AudioClipPtr mapMusic;

    AudioClipPtr collisionBall;
    AudioClipPtr wrongCollisionBall;
    AudioClipPtr buttonClick;
    AudioClipPtr checkBoxClick;
    AudioClipPtr playerShot;
    AudioClipPtr swapBalls;
    AudioClipPtr enemyShot;
    AudioClipPtr spellUsePowerup;
    AudioClipPtr spellUseShield;
    AudioClipPtr spellUseReflect;
    AudioClipPtr playerDamage;
    AudioClipPtr enemyDamage;
    AudioClipPtr addShot;
    AudioClipPtr duelWin;
    AudioClipPtr duelLoose;
    AudioClipPtr loaded;
    AudioClipPtr candleOn;
    AudioClipPtr candleOff;
    AudioClipPtr airplaneDown;
    AudioClipPtr ravenDestroyed;
    AudioClipPtr coindDrop;
    AudioClipPtr getCoin;
    AudioClipPtr beginTurn;
    AudioClipPtr endTurn;
    AudioClipPtr buySound;
    AudioClipPtr airplaneFire;
    AudioClipPtr airplaneFireBig;
    AudioClipPtr airplaneFireFail;
    std::vector<AudioClipPtr> notes;
    AudioClipPtr wrongNote;
    AudioClipPtr freeBird;
    AudioClipPtr newAchievementHorn;
    AudioClipPtr playerRocketExplosion;
    AudioClipPtr enemyRocketExplosion;
    AudioClipPtr wispDie;
    AudioClipPtr beetleDie;

    AudioClipPtr addLife;
    AudioClipPtr looseLife;
    AudioClipPtr addGoldCoin;
    AudioClipPtr looseGoldCoint;
    AudioClipPtr windowShow;
    AdvancedClip dieHearth;
    AudioClipPtr ressurrection;
    AudioClipPtr buyBundle;
    AudioClipPtr bonusActivation;
    AudioClipPtr addCrystals;
    AudioClipPtr looseCrystals;
    AudioClipPtr showSelectBall;
    AudioClipPtr onBallSelected;
    AudioClipPtr star1Show;
    AudioClipPtr star2Show;
    AudioClipPtr star3Show;
    AudioClipPtr compliteLevel;
    AudioClipPtr unblockLevel;
    AudioClipPtr getOneGift;
    AudioClipPtr getAllGifts;
    AudioClipPtr starCollected1;
    AudioClipPtr starCollected2;
    AudioClipPtr starCollected3;
    AudioClipPtr crystalsCollected;
    AdvancedClip scoresGrow;
    AudioClipPtr sendLetter;
    AudioClipPtr showKey;
    AudioClipPtr enemyBonusActivate;
    AudioClipPtr enemyBonusFly;
    AudioClipPtr timerEnd;
};

} // namespace bd
