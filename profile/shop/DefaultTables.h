#pragma once

#include "engine/serial/RecordType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bd {

// The shop's editor-set default tables (the data asset "shop/DefaultTables"). Every integer cell is kept
// XOR-ed with the asset's key `iCount`; Get decodes one. A table made in code has key 0, so its cells
// read as written.
class DefaultTables final {
public:
    // A gold product of the platform's store.
    struct Table1Item {
        int32_t i2 = 0;      // nonzero: enabled by default
        int32_t i3 = 0;      // gold count
        std::string as2;     // store product id (plain text)
        int32_t vtIndex = 0; // maker-side product number
        int32_t d = 0;       // discount percent shown with the product
        static const RecordType<Table1Item>& Fields();
    };
    // A crystal pack: crystals, gold price, level range.
    struct Table4Item {
        int32_t i1 = 0, i2 = 0, i3 = 0, i4 = 0;
        static const RecordType<Table4Item>& Fields();
    };
    // A bonus bundle: attack, shield, reflection, life, select-colour and add-ball counts, discount,
    // level range and server code.
    struct Table5Item {
        int32_t i1 = 0, i2 = 0, i3 = 0, i4 = 0, i5 = 0, i6 = 0, i7 = 0, i8 = 0, i9 = 0, i10 = 0;
        static const RecordType<Table5Item>& Fields();
    };

    static const RecordType<DefaultTables>& Fields();

    // The decoded cell.
    int32_t Get(int32_t cell) const { return static_cast<int32_t>(static_cast<uint32_t>(cell) ^ iCount); }
    // The decoded cell when it lies in 0 to `max`, else 0.
    int32_t GetSafe(int32_t cell, int32_t max) const {
        const int32_t v = Get(cell);
        return v >= 0 && v <= max ? v : 0;
    }
    // Store id of gold row `index`; "" outside the table.
    std::string GetShopID(int index) const;
    // Decoded gold count of row `index`; 0 outside the table.
    int32_t GetCount(int index) const;
    // First row with store id `id`; -1 when none.
    int FindGoldIndex(const std::string& id) const;
    // Store id of the first row whose maker-side number is `id`; "" when none.
    std::string GetShopIDFromVTID(int32_t id) const;
    // Maker-side number of the first row with store id `id`; -1 when none.
    int32_t GetVTIDFromShopID(const std::string& id) const;

    // Key of the cell encoding.
    uint32_t iCount = 0;
    // Edition of the shipped tables (plain): tables stored from an older one are replaced.
    int32_t tablesVersion = 0;
    // Start gold of a new profile, and gold for a first completion of a level that is not a duel.
    int32_t startCount = 0;
    int32_t endCount = 0;
    std::vector<Table1Item> table1;
    // Service parameters, bonus prices, crystal packs, bundles, gift counts of the bonusFrom entries,
    // string parameters.
    std::vector<int32_t> table2;
    std::vector<int32_t> table3;
    std::vector<Table4Item> table4;
    std::vector<Table5Item> table5;
    std::vector<int32_t> table6;
    std::vector<std::string> table7;
};

} // namespace bd
