/*
 * Describes the shop tables field by field for the record system and looks up rows of table1. Each
 * Fields method returns one shared description of its type. The lookups translate between a row's
 * position, its shop ID in as2 and its vtIndex, scanning the rows in order without an index or
 * cache, so they follow changes to the table at once. Failed lookups return an empty string, 0 or
 * -1 rather than raising an error.
 */
#include "profile/shop/DefaultTables.h"

namespace bd {

const RecordType<DefaultTables::Table1Item>& DefaultTables::Table1Item::Fields() {
    // Built on the first call and shared by later ones; the language makes this initialisation
    // thread-safe, and the returned reference stays valid after the call. The description holds
    // the fields listed here, so a field added to the struct needs its own entry.
    static const RecordType<Table1Item> type("Table1Item", {
                                                               BD_FIELD(Table1Item, i2),
                                                               BD_FIELD(Table1Item, i3),
                                                               BD_FIELD(Table1Item, as2),
                                                               BD_FIELD(Table1Item, vtIndex),
                                                               BD_FIELD(Table1Item, d),
                                                           });
    return type;
}

const RecordType<DefaultTables::Table4Item>& DefaultTables::Table4Item::Fields() {
    // A separate static for this row type, built when its own Fields is first called.
    static const RecordType<Table4Item> type("Table4Item", {
                                                               BD_FIELD(Table4Item, i1),
                                                               BD_FIELD(Table4Item, i2),
                                                               BD_FIELD(Table4Item, i3),
                                                               BD_FIELD(Table4Item, i4),
                                                           });
    return type;
}

const RecordType<DefaultTables::Table5Item>& DefaultTables::Table5Item::Fields() {
    static const RecordType<Table5Item> type("Table5Item", {
                                                               BD_FIELD(Table5Item, i1),
                                                               BD_FIELD(Table5Item, i2),
                                                               BD_FIELD(Table5Item, i3),
                                                               BD_FIELD(Table5Item, i4),
                                                               BD_FIELD(Table5Item, i5),
                                                               BD_FIELD(Table5Item, i6),
                                                               BD_FIELD(Table5Item, i7),
                                                               BD_FIELD(Table5Item, i8),
                                                               BD_FIELD(Table5Item, i9),
                                                               BD_FIELD(Table5Item, i10),
                                                           });
    return type;
}

const RecordType<DefaultTables>& DefaultTables::Fields() {
    // Covers the counters and the version as well as the tables; the row types shown above carry
    // their own descriptions.
    static const RecordType<DefaultTables> type("DefaultTables", {
                                                                     BD_FIELD(DefaultTables, iCount),
                                                                     BD_FIELD(DefaultTables, tablesVersion),
                                                                     BD_FIELD(DefaultTables, startCount),
                                                                     BD_FIELD(DefaultTables, endCount),
                                                                     BD_FIELD(DefaultTables, table1),
                                                                     BD_FIELD(DefaultTables, table2),
                                                                     BD_FIELD(DefaultTables, table3),
                                                                     BD_FIELD(DefaultTables, table4),
                                                                     BD_FIELD(DefaultTables, table5),
                                                                     BD_FIELD(DefaultTables, table6),
                                                                     BD_FIELD(DefaultTables, table7),
                                                                 });
    return type;
}

// With three rows, indices 0 to 2 are valid, while -1 and 3 give an empty string. The text is
// returned as a copy, so it stays valid if the table changes.
std::string DefaultTables::GetShopID(int index) const {
    return index >= 0 && static_cast<size_t>(index) < table1.size() ? table1[static_cast<size_t>(index)].as2
                                                                    : "";
}

// An index out of range gives 0, which a caller cannot tell from a row whose count is 0. The
// number is read through Get, as vtIndex is in the lookups below.
int32_t DefaultTables::GetCount(int index) const {
    return index >= 0 && static_cast<size_t>(index) < table1.size()
               ? Get(table1[static_cast<size_t>(index)].i3)
               : 0;
}

// Compares the whole ID, including case. If two rows share an ID the first wins, and the result
// can be passed straight to GetShopID or GetCount.
int DefaultTables::FindGoldIndex(const std::string& id) const {
    for (size_t i = 0; i < table1.size(); ++i)
        if (table1[i].as2 == id) return static_cast<int>(i);
    return -1;
}

// The first row with this vtIndex wins. An empty result means that no row matched or that the
// matching row has an empty ID.
std::string DefaultTables::GetShopIDFromVTID(int32_t id) const {
    for (const Table1Item& row : table1)
        if (Get(row.vtIndex) == id) return row.as2;
    return "";
}

// Goes through the row position: if "b" is in row 1 with vtIndex 9, FindGoldIndex gives 1 and the
// result is 9.
int32_t DefaultTables::GetVTIDFromShopID(const std::string& id) const {
    const int i = FindGoldIndex(id);
    // The test for a missing row must come first, as -1 is no valid subscript.
    return i < 0 ? -1 : Get(table1[static_cast<size_t>(i)].vtIndex);
}

} // namespace bd
