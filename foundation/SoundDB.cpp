/*
 * Fills the clip table from XML by matching element names against two static lists that pair a
 * name with a pointer to member. Read walks the root's children once, handles the notes list
 * itself, then tries the plain entries and after them the repeating ones. Paths are stored as
 * text: a clip is looked up here just to warn, and the sound manager loads it when it is played.
 */
#include "foundation/SoundDB.h"

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serial/XmlText.h"
#include "engine/serial/XmlValue.h"

#include <pugixml.hpp>

#include <string>

namespace bd {

// Makes the name and the pointer from one token, so the XML element must be spelled exactly like
// the member (duelLoose, coindDrop). Renaming a member therefore also changes the element that the
// asset has to use.
#define BD_CLIP(member)                                                                                      \
    SoundDB::ClipField {                                                                                     \
#member, &SoundDB::member                                                                            \
    }

namespace {

// The clip path of an entry; one that names no clip is kept, with a warning naming the entry.
std::string PathOf(const pugi::xml_node& el, std::string_view entry) {
    // Trimmed so that a path written on an indented line of its own still matches the registered
    // one.
    std::string path(XmlText::Trim(el.text().get()));
    // An empty element is a valid way to leave an entry without a clip, so it gives no warning.
    if (!path.empty() && !Resources::Has<AudioClip>(path))
        Log::Warning("SoundDB: " + std::string(entry) + " names no clip \"" + path + "\"");
    return path;
}

// Overwrites just the fields whose elements are present; the others keep what `out` already held,
// which is 0 or empty in a fresh table.
void ReadAdvanced(const pugi::xml_node& el, std::string_view entry, AdvancedClip& out) {
    for (pugi::xml_node c = el.first_child(); c; c = c.next_sibling()) {
        // Comments and white space between the elements are nodes too.
        if (c.type() != pugi::node_element) continue;
        std::string_view n = c.name();
        if (n == "clip")
            out.clip = PathOf(c, entry);
        else if (n == "period")
            XmlValue<float>::Read(c, out.period);
        else if (n == "spread")
            XmlValue<float>::Read(c, out.spread);
        else if (n == "overallLength")
            XmlValue<float>::Read(c, out.overallLength);
    }
}

} // namespace

SoundDB::~SoundDB() {
    // Destroying a table that is not in use must leave the pointer to the current one alone.
    if (instance == this) instance = nullptr;
}

const std::vector<SoundDB::ClipField>& SoundDB::ClipFields() {
    // Built on the first call and shared by all tables, since a pointer to member belongs to the
    // class and not to one object. `notes` is absent because it is a vector and Read treats it
    // separately.
    static const std::vector<ClipField> fields = {
        BD_CLIP(introMusic),
        BD_CLIP(menuMusic),
        BD_CLIP(mapMusic),
        BD_CLIP(collisionBall),
        BD_CLIP(wrongCollisionBall),
        BD_CLIP(buttonClick),
        BD_CLIP(checkBoxClick),
        BD_CLIP(playerShot),
        BD_CLIP(swapBalls),
        BD_CLIP(enemyShot),
        BD_CLIP(spellUsePowerup),
        BD_CLIP(spellUseShield),
        BD_CLIP(spellUseReflect),
        BD_CLIP(playerDamage),
        BD_CLIP(enemyDamage),
        BD_CLIP(addShot),
        BD_CLIP(duelWin),
        BD_CLIP(duelLoose),
        BD_CLIP(loaded),
        BD_CLIP(candleOn),
        BD_CLIP(candleOff),
        BD_CLIP(airplaneDown),
        BD_CLIP(ravenDestroyed),
        BD_CLIP(coindDrop),
        BD_CLIP(getCoin),
        BD_CLIP(beginTurn),
        BD_CLIP(endTurn),
        BD_CLIP(buySound),
        BD_CLIP(airplaneFire),
        BD_CLIP(airplaneFireBig),
        BD_CLIP(airplaneFireFail),
        BD_CLIP(wrongNote),
        BD_CLIP(freeBird),
        BD_CLIP(newAchievementHorn),
        BD_CLIP(playerRocketExplosion),
        BD_CLIP(enemyRocketExplosion),
        BD_CLIP(wispDie),
        BD_CLIP(beetleDie),
        BD_CLIP(addLife),
        BD_CLIP(looseLife),
        BD_CLIP(addGoldCoin),
        BD_CLIP(looseGoldCoint),
        BD_CLIP(windowShow),
        BD_CLIP(ressurrection),
        BD_CLIP(buyBundle),
        BD_CLIP(bonusActivation),
        BD_CLIP(addCrystals),
        BD_CLIP(looseCrystals),
        BD_CLIP(showSelectBall),
        BD_CLIP(onBallSelected),
        BD_CLIP(star1Show),
        BD_CLIP(star2Show),
        BD_CLIP(star3Show),
        BD_CLIP(compliteLevel),
        BD_CLIP(unblockLevel),
        BD_CLIP(getOneGift),
        BD_CLIP(getAllGifts),
        BD_CLIP(starCollected1),
        BD_CLIP(starCollected2),
        BD_CLIP(starCollected3),
        BD_CLIP(crystalsCollected),
        BD_CLIP(sendLetter),
        BD_CLIP(showKey),
        BD_CLIP(enemyBonusActivate),
        BD_CLIP(enemyBonusFly),
        BD_CLIP(timerEnd),
    };
    return fields;
}

const std::vector<SoundDB::AdvancedField>& SoundDB::AdvancedFields() {
    static const std::vector<AdvancedField> fields = {
        {"dieHearth", &SoundDB::dieHearth},
        {"scoresGrow", &SoundDB::scoresGrow},
    };
    return fields;
}

void SoundDB::Read(const pugi::xml_node& root) {
    for (pugi::xml_node el = root.first_child(); el; el = el.next_sibling()) {
        if (el.type() != pugi::node_element) continue;
        std::string_view n = el.name();
        if (n == "notes") {
            // Starts the list afresh, so reading again, or a second notes element, replaces the
            // earlier clips instead of adding to them. The order of the clip elements becomes the
            // index order.
            notes.clear();
            for (pugi::xml_node c = el.child("clip"); c; c = c.next_sibling("clip"))
                notes.push_back(PathOf(c, n));
            continue;
        }
        bool known = false;
        for (const auto& [name, member] : ClipFields())
            if (name == n) {
                // When an element occurs twice, the later path wins.
                this->*member = PathOf(el, n);
                known = true;
                break;
            }
        if (known) continue;
        // A name found in neither list is passed over without a message.
        for (const auto& [name, member] : AdvancedFields())
            if (name == n) {
                ReadAdvanced(el, n, this->*member);
                break;
            }
    }
}

#undef BD_CLIP

} // namespace bd
