/*
 * Describes how a ball colour is stored in XML. One static table pairs BALL_TYPE values with their
 * spellings, another lists the members of BallInfo that are stored, and Read runs that list over a
 * node to fill the object. Both tables are built on first use and then shared.
 */
#include "road/BallInfo.h"

#include "road/BallTypeNames.h"

#include "engine/serial/RecordType.h"

#include <pugixml.hpp>

namespace bd {

// The colour names as the XML spells them (the names of BALL_TYPE).
const EnumTable<BALL_TYPE>& EnumTableOf(BALL_TYPE) {
    // The unnamed parameter carries no value; only its type selects this overload. For the 14
    // colours the number in the name is one above the value: 2 is COLOR3_RED and 13 is
    // COLOR14_GREENYELLOW. Keep each pair together, since a shifted value would make existing XML
    // load as another colour.
    static const EnumTable<BALL_TYPE> t{"BALL_TYPE",
                                        {
                                            {static_cast<BALL_TYPE>(-1), "NONE"},
                                            {static_cast<BALL_TYPE>(0), "COLOR1_BLUE"},
                                            {static_cast<BALL_TYPE>(1), "COLOR2_GREEN"},
                                            {static_cast<BALL_TYPE>(2), "COLOR3_RED"},
                                            {static_cast<BALL_TYPE>(3), "COLOR4_YELLOW"},
                                            {static_cast<BALL_TYPE>(4), "COLOR5_VIOLET"},
                                            {static_cast<BALL_TYPE>(5), "COLOR6_WHITE"},
                                            {static_cast<BALL_TYPE>(6), "COLOR7_BLACK"},
                                            {static_cast<BALL_TYPE>(7), "COLOR8_REDGREEN"},
                                            {static_cast<BALL_TYPE>(8), "COLOR9_BLUEYELLOW"},
                                            {static_cast<BALL_TYPE>(9), "COLOR10_YELLOWRED"},
                                            {static_cast<BALL_TYPE>(10), "COLOR11_VIOLETBLUE"},
                                            {static_cast<BALL_TYPE>(11), "COLOR12_GREENVIOLET"},
                                            {static_cast<BALL_TYPE>(12), "COLOR13_REDBLUE"},
                                            {static_cast<BALL_TYPE>(13), "COLOR14_GREENYELLOW"},
                                            {static_cast<BALL_TYPE>(14), "COLOR_UNIQUE"},
                                            {static_cast<BALL_TYPE>(15), "COLOR_ANY"},
                                        }};
    // The reference stays valid after the call because the table is static.
    return t;
}

// Fields() is the single list that Read goes by, so a member added to the class without an entry
// here keeps its default after loading. The entries use the member names, which appear as the
// element names in the XML.
const RecordType<BallInfo>& BallInfo::Fields() {
    static const RecordType<BallInfo> type("BallInfo", {
                                                           BD_FIELD(BallInfo, type),
                                                           BD_FIELD(BallInfo, color),
                                                           BD_FIELD(BallInfo, colorName),
                                                           BD_FIELD(BallInfo, mesh),
                                                           BD_FIELD(BallInfo, collapseSound),
                                                           BD_FIELD(BallInfo, spellSound),
                                                           BD_FIELD(BallInfo, destroyFX),
                                                           BD_FIELD(BallInfo, icon),
                                                           BD_FIELD(BallInfo, iconBig),
                                                           BD_FIELD(BallInfo, swapFXColor),
                                                       });
    return type;
}

// The record is shared by all BallInfo objects, so the one to fill is passed in; an exception
// passes through to the caller.
void BallInfo::Read(const pugi::xml_node& root) {
    Fields().Read(root, *this);
}

} // namespace bd
