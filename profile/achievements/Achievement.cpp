/*
 * Loads an achievement from its XML node and supplies the name tables for its two enums. Read
 * fills a temporary object, using one field table for the plain members and another, through
 * ReadSequence, for each of the two sequences. The live asset changes only after these steps have
 * succeeded, and its icon texture is then looked up from the path just read.
 */
#include "profile/achievements/Achievement.h"

#include "engine/resources/Resources.h"
#include "engine/serial/RecordType.h"
#include "engine/serial/SerialError.h"

#include <pugixml.hpp>

#include <string>

namespace bd {

namespace {

using Sequence = Achievement::Sequence;

// Both the win and the reset sequence are read through this one table, which is built on the first
// call and kept. A field added to Sequence needs a line here to be read from the file.
const RecordType<Sequence>& SequenceFields() {
    static const RecordType<Sequence> type("Sequence", {
                                                           BD_FIELD(Sequence, op),
                                                           BD_FIELD(Sequence, events),
                                                           BD_FIELD(Sequence, triggerValue),
                                                           BD_FIELD(Sequence, allowAbove),
                                                       });
    return type;
}

void ReadSequence(const pugi::xml_node& root, const char* name, Sequence& out) {
    pugi::xml_node el = root.child(name);
    // A missing element leaves the sequence at its defaults, with no events.
    // AchieveState::CheckSequence returns false for an empty list, so an achievement without a
    // resetSequence is never reset by events.
    if (!el) return;
    SequenceFields().Read(el, out);
    // Progress is kept in an int32_t with one bit per event. 31 events use bits 0 to 30, so a full
    // mask is 2147483647 and the sign bit stays clear; a 32nd event would need that bit.
    if (out.events.size() > Sequence::kMaxEvents)
        SerialError::At(el, "more than " + std::to_string(Sequence::kMaxEvents) + " events");
}

} // namespace

// The argument has no name because its value is not used: its type alone selects this overload
// over the one for OPERATOR.
const EnumTable<Achieve::EVENT>& EnumTableOf(Achieve::EVENT) {
    using E = Achieve::EVENT;
    // Built once and returned by reference, so callers share the same table. The names are the
    // spelling used in the XML, as in <EVENT>PLAYER_FIRE</EVENT>, so renaming one here affects the
    // data files that use it.
    static const EnumTable<E> t{"EVENT",
                                {
                                    {E::NONE, "NONE"},
                                    {E::WIN_GAME, "WIN_GAME"},
                                    {E::WIN_SAMOLETLEVEL, "WIN_SAMOLETLEVEL"},
                                    {E::WIN_CANDLESLEVEL, "WIN_CANDLESLEVEL"},
                                    {E::WIN_ROULETELEVEL, "WIN_ROULETELEVEL"},
                                    {E::WIN_MUSICLEVEL, "WIN_MUSICLEVEL"},
                                    {E::COLLAPSE_COUNT, "COLLAPSE_COUNT"},
                                    {E::NESTEDCOLLAPSE_COUNT, "NESTEDCOLLAPSE_COUNT"},
                                    {E::BUY_BALLUPGRATETO3, "BUY_BALLUPGRATETO3"},
                                    {E::BUY_BALLUPGRATETO7, "BUY_BALLUPGRATETO7"},
                                    {E::GET_COINS, "GET_COINS"},
                                    {E::KILL_ALLVORONS, "KILL_ALLVORONS"},
                                    {E::START_LEVEL, "START_LEVEL"},
                                    {E::WIN_CANDLELEVEL_WO_CANDLEFIRE, "WIN_CANDLELEVEL_WO_CANDLEFIRE"},
                                    {E::WIN_DUEL_LESS_THEN_STEPS, "WIN_DUEL_LESS_THEN_STEPS"},
                                    {E::CATCH_COINT_COUNTER_RESET, "CATCH_COINT_COUNTER_RESET"},
                                    {E::CATCH_COIN, "CATCH_COIN"},
                                    {E::DAMAGE_BY_STEP, "DAMAGE_BY_STEP"},
                                    {E::ADDED_BALLS_BY_STEP, "ADDED_BALLS_BY_STEP"},
                                    {E::WIN_WO_REDBALLS, "WIN_WO_REDBALLS"},
                                    {E::PLAYER_FIRE, "PLAYER_FIRE"},
                                    {E::DUEL_START_TURN, "DUEL_START_TURN"},
                                    {E::DUEL_END_TURN, "DUEL_END_TURN"},
                                    {E::END_ROLLOUT, "END_ROLLOUT"},
                                    {E::KILL_WISP, "KILL_WISP"},
                                    {E::COLLAPSE_COLOR1_BLUE, "COLLAPSE_COLOR1_BLUE"},
                                    {E::COLLAPSE_COLOR2_GREEN, "COLLAPSE_COLOR2_GREEN"},
                                    {E::COLLAPSE_COLOR3_RED, "COLLAPSE_COLOR3_RED"},
                                    {E::COLLAPSE_COLOR4_YELLOW, "COLLAPSE_COLOR4_YELLOW"},
                                    {E::COLLAPSE_COLOR5_VIOLET, "COLLAPSE_COLOR5_VIOLET"},
                                    {E::COLLAPSE_COLOR6_WHITE, "COLLAPSE_COLOR6_WHITE"},
                                    {E::COLLAPSE_COLOR7_BLACK, "COLLAPSE_COLOR7_BLACK"},
                                    {E::END_LEVEL, "END_LEVEL"},
                                }};
    return t;
}

// Same pattern as the EVENT overload. An operator added here also needs a case in
// AchieveState::CheckSequence, where a value without one falls through to false.
const EnumTable<Achievement::Sequence::OPERATOR>& EnumTableOf(Achievement::Sequence::OPERATOR) {
    using O = Achievement::Sequence::OPERATOR;
    static const EnumTable<O> t{"OPERATOR",
                                {
                                    {O::ANY, "ANY"},
                                    {O::ALL_STRICT, "ALL_STRICT"},
                                    {O::SEQ_LAZY, "SEQ_LAZY"},
                                    {O::SEQ_STRICT, "SEQ_STRICT"},
                                }};
    return t;
}

// Replaces the whole content rather than merging. Since the temporary starts from the defaults, a
// second Read from a node without an icon or a resetSequence clears the ones held before.
void Achievement::Read(const pugi::xml_node& root) {
    Achievement read;
    static const RecordType<Achievement> fields("Achievement", {
                                                                   BD_FIELD(Achievement, strIdName),
                                                                   BD_FIELD(Achievement, strIdDesc),
                                                                   BD_FIELD(Achievement, award),
                                                                   BD_FIELD(Achievement, id),
                                                                   BD_FIELD(Achievement, idIos),
                                                               });
    fields.Read(root, read);
    // The icon is read by hand because the file gives a path, while the member icon is a texture.
    // Without the element the path stays empty.
    if (pugi::xml_node el = root.child("icon")) read.iconPath = el.text().as_string();
    ReadSequence(root, "winSequence", read.winSequence);
    ReadSequence(root, "resetSequence", read.resetSequence);
    // An error thrown by the reading steps above leaves this object untouched, because its members
    // are assigned only from here on. A new member needs a line in this block as well as its entry
    // in the field table, or its value is lost with the temporary.
    iconPath = std::move(read.iconPath);
    // An empty path gives no texture and skips the resource lookup.
    // AchievementManager::CheckAchieves logs achievements whose icon is null.
    icon = iconPath.empty() ? nullptr : Resources::Load<Texture>(iconPath);
    strIdName = std::move(read.strIdName);
    strIdDesc = std::move(read.strIdDesc);
    winSequence = std::move(read.winSequence);
    resetSequence = std::move(read.resetSequence);
    award = read.award;
    id = std::move(read.id);
    idIos = std::move(read.idIos);
}

} // namespace bd
