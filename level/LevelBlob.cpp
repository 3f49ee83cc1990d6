/*
 * Defines how a level blob and the records inside it are turned into XML and back. Each record has
 * one table of fields that serves both directions, so reading and writing cannot drift apart. The
 * blob's nested types give their tables through Fields(), while the duel records get XmlValue
 * specialisations that forward to a table of their own. Enums go through name tables, and
 * BallSetField handles colour lists that sit one element deeper than usual. LevelBlob::Fields() is
 * the root from which the other tables are reached.
 */
#include "level/LevelBlob.h"

#include "editor/AIBonusParams.h"
#include "editor/BallsLine.h"
#include "editor/TrajectoryBalls.h"
#include "engine/serial/XmlValue.h"
#include "level/BallTypeCounts.h"
#include "profile/BONUS.h"
#include "profile/BonusNames.h"
#include "road/BallTypeNames.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace bd {

// Declaring the enum with its underlying type is enough to hold lists of it here without its
// values. The type must match the one in the full definition.
enum class BALL_TYPE : int32_t;

// The parameter has no name because its value is not used: its type alone selects the right
// overload. These strings are what data files hold, so a changed string no longer matches files
// written before.
const EnumTable<LevelBlob::ROADMODE>& EnumTableOf(LevelBlob::ROADMODE) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and no other file's start-up order matters.
    static const EnumTable<LevelBlob::ROADMODE> t{"ROADMODE",
                                                  {
                                                      {LevelBlob::ROADMODE::KobKob, "KobKob"},
                                                      {LevelBlob::ROADMODE::KeepCenter, "KeepCenter"},
                                                      {LevelBlob::ROADMODE::Moving, "Moving"},
                                                      {LevelBlob::ROADMODE::MovingCycled, "MovingCycled"},
                                                      {LevelBlob::ROADMODE::SingleTrain, "SingleTrain"},
                                                  }};
    return t;
}

// Internal to this file. The names are tied to the numbers 0, 1 and 2 by casts, so renumbering the
// enum would silently attach them to other values; as it stands, 2 is stored as "Custom".
static const EnumTable<SpawnParamsType>& EnumTableOf(SpawnParamsType) {
    static const EnumTable<SpawnParamsType> t{"SpawnParamsType",
                                              {
                                                  {static_cast<SpawnParamsType>(0), "FullRandom"},
                                                  {static_cast<SpawnParamsType>(1), "PredictableRandom"},
                                                  {static_cast<SpawnParamsType>(2), "Custom"},
                                              }};
    return t;
}

namespace {

// A colour list kept as a ball-set record: <name><types><BALL_TYPE>…</BALL_TYPE></types></name>.
template <class T> FieldDesc<T> BallSetField(std::string_view name, std::vector<BALL_TYPE> T::*member) {
    // Starts as the ordinary descriptor for this name and member; only its read and write
    // functions are replaced below.
    FieldDesc<T> f(name, member);
    // The member pointer is captured by value, so the function can outlive this call and work on
    // whichever object it is given.
    f.read = [member](const pugi::xml_node& el, T& obj) {
        // The list is collected apart from the object and starts empty. An element without a types
        // child therefore leaves the member empty and does not keep its former colours.
        std::vector<BALL_TYPE> types;
        // Only children called types are visited, and anything else inside the element is ignored.
        for (pugi::xml_node child : el.children("types"))
            XmlValue<std::vector<BALL_TYPE>>::Read(child, types);
        // Replaces the whole former list; moving it avoids a copy, as the local list is not needed
        // any more.
        obj.*member = std::move(types);
    };
    // The captured name is a view that does not own its text, and the descriptor lives on in a
    // static table. Callers must pass text that lasts as long, as the string literals in this file
    // do.
    f.write = [member, name](pugi::xml_node& parent, const T& obj) {
        // append_child needs text ending in a null character, which a string_view does not
        // promise, hence the temporary string.
        pugi::xml_node el = parent.append_child(std::string(name).c_str());
        // Two colours in overrideBalls give one overrideBalls element with one types element that
        // holds two BALL_TYPE entries. An empty list still gets both outer elements, since nothing
        // here tests for it.
        pugi::xml_node types = el.append_child("types");
        // A pugixml node is a light handle to the tree, so writing through this local variable
        // changes the document itself.
        XmlValue<std::vector<BALL_TYPE>>::Write(types, obj.*member);
    };
    return f;
}

} // namespace

// The duel parameters' records, which carry no field tables of their own.
template <> struct XmlValue<BallTypeCounts> {
    // The table is made on first use and shared by Read and Write, so a field added to it takes
    // part in both.
    static const RecordType<BallTypeCounts>& Type() {
        static const RecordType<BallTypeCounts> type("BallTypeCounts", {BD_FIELD(BallTypeCounts, counts)});
        return type;
    }
    // The same text as the record's name in Type() above; change the two together.
    static std::string_view ItemName() { return "BallTypeCounts"; }
    // A plain record has no empty state, so it is reported as present even when its counts are all
    // defaults. The shared pointer version below differs in this.
    static bool Absent(const BallTypeCounts&) { return false; }
    static void Read(const pugi::xml_node& el, BallTypeCounts& v) { Type().Read(el, v); }
    static void Write(pugi::xml_node& el, const BallTypeCounts& v) { Type().Write(el, v); }
};

// Lets an optional record be held by pointer, with null meaning that there is none. The contents
// are left to the plain version above.
template <> struct XmlValue<std::shared_ptr<BallTypeCounts>> {
    // Has to be asked before Write, which dereferences the pointer without a test of its own.
    static bool Absent(const std::shared_ptr<BallTypeCounts>& v) { return v == nullptr; }
    static void Read(const pugi::xml_node& el, std::shared_ptr<BallTypeCounts>& out) {
        // Reading fills a new object and only then replaces the pointer. If reading throws, the
        // old record stays in place, and others who share the old object do not see it change.
        auto made = std::make_shared<BallTypeCounts>();
        XmlValue<BallTypeCounts>::Read(el, *made);
        out = std::move(made);
    }
    static void Write(pugi::xml_node& el, const std::shared_ptr<BallTypeCounts>& v) {
        XmlValue<BallTypeCounts>::Write(el, *v);
    }
};

// A specialisation must be declared before the first code that would otherwise create the general
// version, so these duel records stand above EditLevelParams::Fields(), which lists the members
// that hold them.
template <> struct XmlValue<AIBonusParams> {
    static const RecordType<AIBonusParams>& Type() {
        static const RecordType<AIBonusParams> type("AIBonusParams", {
                                                                         BD_FIELD(AIBonusParams, bonus),
                                                                         BD_FIELD(AIBonusParams, period),
                                                                         BD_FIELD(AIBonusParams, value),
                                                                     });
        return type;
    }
    static std::string_view ItemName() { return "AIBonusParams"; }
    // Reported as present whatever its values are, so a zero period or value is no reason to leave
    // the record out.
    static bool Absent(const AIBonusParams&) { return false; }
    static void Read(const pugi::xml_node& el, AIBonusParams& v) { Type().Read(el, v); }
    static void Write(pugi::xml_node& el, const AIBonusParams& v) { Type().Write(el, v); }
};

// Stands above TrajectoryBalls because the ballsLines field there needs to know how one line is
// read and written.
template <> struct XmlValue<BallsLine> {
    static const RecordType<BallsLine>& Type() {
        // The first four members use the ordinary field form. The colours go through BallSetField,
        // which adds the inner types element, so the two forms cannot be exchanged without
        // changing the file layout.
        static const RecordType<BallsLine> type("BallsLine",
                                                {
                                                    BD_FIELD(BallsLine, period),
                                                    BD_FIELD(BallsLine, length),
                                                    BD_FIELD(BallsLine, isCustomFixed),
                                                    BD_FIELD(BallsLine, isBombBall),
                                                    BallSetField("overrideBalls", &BallsLine::overrideBalls),
                                                });
        return type;
    }
    static std::string_view ItemName() { return "BallsLine"; }
    static bool Absent(const BallsLine&) { return false; }
    static void Read(const pugi::xml_node& el, BallsLine& v) { Type().Read(el, v); }
    static void Write(pugi::xml_node& el, const BallsLine& v) { Type().Write(el, v); }
};

// The outer record of the trajectory data: it has its own colours and also the lines, each of
// which goes through the BallsLine version above.
template <> struct XmlValue<TrajectoryBalls> {
    static const RecordType<TrajectoryBalls>& Type() {
        // overrideBalls appears here and again inside each line. The two do not clash, because
        // each is looked up within its own parent element.
        static const RecordType<TrajectoryBalls> type(
            "TrajectoryBalls", {
                                   BD_FIELD(TrajectoryBalls, type),
                                   BallSetField("overrideBalls", &TrajectoryBalls::overrideBalls),
                                   BD_FIELD(TrajectoryBalls, ballsLines),
                                   BD_FIELD(TrajectoryBalls, customTypes),
                               });
        return type;
    }
    static std::string_view ItemName() { return "TrajectoryBalls"; }
    static bool Absent(const TrajectoryBalls&) { return false; }
    static void Read(const pugi::xml_node& el, TrajectoryBalls& v) { Type().Read(el, v); }
    static void Write(pugi::xml_node& el, const TrajectoryBalls& v) { Type().Write(el, v); }
};

// Gathers the duel settings of both sides. Plain numbers, ball counts, bonuses and trajectories
// stand in one table, and each member's own type decides how it is stored. A member added to the
// struct is neither saved nor loaded until it is listed here as well.
const RecordType<EditLevelParams>& EditLevelParams::Fields() {
    static const RecordType<EditLevelParams> type(
        "EditLevelParams",
        {
            BD_FIELD(EditLevelParams, playerStepsCount), BD_FIELD(EditLevelParams, enemyStepsCount),
            BD_FIELD(EditLevelParams, enemyStartLife),   BD_FIELD(EditLevelParams, enemyAttack),
            BD_FIELD(EditLevelParams, enemyPowerup),     BD_FIELD(EditLevelParams, enemyLife),
            BD_FIELD(EditLevelParams, enemyShield),      BD_FIELD(EditLevelParams, enemyReflect),
            BD_FIELD(EditLevelParams, diffLevel),        BD_FIELD(EditLevelParams, maxEnemyShield),
            BD_FIELD(EditLevelParams, maxEnemyReflect),  BD_FIELD(EditLevelParams, blackSpallFactor),
            BD_FIELD(EditLevelParams, aiIntellect),      BD_FIELD(EditLevelParams, playerBalls),
            BD_FIELD(EditLevelParams, enemyBalls),       BD_FIELD(EditLevelParams, enemyRocketName),
            BD_FIELD(EditLevelParams, aiBonus1),         BD_FIELD(EditLevelParams, aiBonus2),
            BD_FIELD(EditLevelParams, trajectoryBalls),
        });
    return type;
}

// The return type needs the full LevelBlob::Road, but within the body the short Road is enough,
// since the body belongs to that class. The other nested records follow the same pattern.
const RecordType<LevelBlob::Road>& LevelBlob::Road::Fields() {
    static const RecordType<Road> type("Road", {
                                                   BD_FIELD(Road, splineName),
                                                   BD_FIELD(Road, rollout_distance),
                                                   BD_FIELD(Road, nearhole_distance),
                                                   BD_FIELD(Road, smoooth),
                                                   BD_FIELD(Road, extendedMode),
                                                   BD_FIELD(Road, splinePoints),
                                               });
    return type;
}

// Covers the kind of spawner, its number of balls and the road index. These are stored as they
// are: no check of the index against the blob's roads takes place here.
const RecordType<LevelBlob::SpawnerParams>& LevelBlob::SpawnerParams::Fields() {
    static const RecordType<SpawnerParams> type("SpawnerParams", {
                                                                     BD_FIELD(SpawnerParams, type),
                                                                     BD_FIELD(SpawnerParams, balls_count),
                                                                     BD_FIELD(SpawnerParams, abs_road_index),
                                                                 });
    return type;
}

// The counts and their step multiplier are stored separately; nothing is multiplied while reading
// or writing, so the file keeps the raw settings.
const RecordType<LevelBlob::NCAddShotSpawner>& LevelBlob::NCAddShotSpawner::Fields() {
    static const RecordType<NCAddShotSpawner> type("NCAddShotSpawner",
                                                   {
                                                       BD_FIELD(NCAddShotSpawner, minTriggerCollapses),
                                                       BD_FIELD(NCAddShotSpawner, spawnCountsForCollapses),
                                                       BD_FIELD(NCAddShotSpawner, countsStepMultiplier),
                                                   });
    return type;
}

// Turns are kept as Euler angles, not as a quaternion, and scale and spriteScale are two separate
// values that must both survive a save.
const RecordType<LevelBlob::GroundObject>& LevelBlob::GroundObject::Fields() {
    static const RecordType<GroundObject> type("GroundObject", {
                                                                   BD_FIELD(GroundObject, templateName),
                                                                   BD_FIELD(GroundObject, position),
                                                                   BD_FIELD(GroundObject, eulerAngles),
                                                                   BD_FIELD(GroundObject, scale),
                                                                   BD_FIELD(GroundObject, spriteScale),
                                                                   BD_FIELD(GroundObject, color),
                                                               });
    return type;
}

// One level up from GroundObject: the objects field brings in that table for its entries, beside
// the group's own name and position.
const RecordType<LevelBlob::Group>& LevelBlob::Group::Fields() {
    static const RecordType<Group> type("Group", {
                                                     BD_FIELD(Group, name),
                                                     BD_FIELD(Group, position),
                                                     BD_FIELD(Group, objects),
                                                 });
    return type;
}

// Has the same placement values as a ground object but a name instead of a template name, and
// neither a sprite scale nor a colour.
const RecordType<LevelBlob::Head>& LevelBlob::Head::Fields() {
    static const RecordType<Head> type("Head", {
                                                   BD_FIELD(Head, name),
                                                   BD_FIELD(Head, position),
                                                   BD_FIELD(Head, eulerAngles),
                                                   BD_FIELD(Head, scale),
                                               });
    return type;
}

// Joins the scenery parts: the ground by name, then the groups, heads and roads, whose entries use
// the tables above. This roads member is separate from the one directly in LevelBlob, and the two
// are kept apart by their parent elements.
const RecordType<LevelBlob::Decoration>& LevelBlob::Decoration::Fields() {
    static const RecordType<Decoration> type("Decoration", {
                                                               BD_FIELD(Decoration, groundName),
                                                               BD_FIELD(Decoration, groundGroups),
                                                               BD_FIELD(Decoration, heads),
                                                               BD_FIELD(Decoration, roads),
                                                           });
    return type;
}

// Keeps the texts of one language together with its langID, so a dialog can carry several such
// records.
const RecordType<LevelBlob::LocStrings>& LevelBlob::LocStrings::Fields() {
    static const RecordType<LocStrings> type("LocStrings", {
                                                               BD_FIELD(LocStrings, langID),
                                                               BD_FIELD(LocStrings, texts),
                                                           });
    return type;
}

// Holds both locIDs and locStrings, so a dialog may refer to texts by identifier or bring its own;
// the table stores both and makes no choice between them.
const RecordType<LevelBlob::Dialog>& LevelBlob::Dialog::Fields() {
    static const RecordType<Dialog> type("Dialog", {
                                                       BD_FIELD(Dialog, avatars),
                                                       BD_FIELD(Dialog, mirrors),
                                                       BD_FIELD(Dialog, dialogID),
                                                       BD_FIELD(Dialog, locIDs),
                                                       BD_FIELD(Dialog, locStrings),
                                                   });
    return type;
}

// The root table. Reading a blob starts here and goes down through decoration, spawnParams,
// levelPlayParams and the dialogs into the tables above. The version is stored as one more field,
// and nothing here branches on it, so a change of layout is not converted at this point.
const RecordType<LevelBlob>& LevelBlob::Fields() {
    static const RecordType<LevelBlob> type("LevelBlob", {
                                                             BD_FIELD(LevelBlob, name),
                                                             BD_FIELD(LevelBlob, music),
                                                             BD_FIELD(LevelBlob, tutorial),
                                                             BD_FIELD(LevelBlob, version),
                                                             BD_FIELD(LevelBlob, roadModes),
                                                             BD_FIELD(LevelBlob, levelSpeedFactor),
                                                             BD_FIELD(LevelBlob, roadMask),
                                                             BD_FIELD(LevelBlob, roads),
                                                             BD_FIELD(LevelBlob, playerAvatarName),
                                                             BD_FIELD(LevelBlob, enemyAvatarName),
                                                             BD_FIELD(LevelBlob, spawnParams),
                                                             BD_FIELD(LevelBlob, levelPlayParams),
                                                             BD_FIELD(LevelBlob, decoration),
                                                             BD_FIELD(LevelBlob, beginDialog),
                                                             BD_FIELD(LevelBlob, winDialog),
                                                             BD_FIELD(LevelBlob, looseDialog),
                                                             BD_FIELD(LevelBlob, playerShotSpawner),
                                                             BD_FIELD(LevelBlob, enemyShotSpawner),
                                                         });
    return type;
}

} // namespace bd
