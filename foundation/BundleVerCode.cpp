/*
 * Gives access to one version record, held through a reference that can tell when its asset is
 * gone. Instance loads or creates the record on demand and SetInstance swaps it; both register new
 * records under the same asset name.
 */
#include "foundation/BundleVerCode.h"

#include "engine/core/Ref.h"
#include "engine/files/Files.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Serial.h"

#include <string>

namespace bd {

namespace {

constexpr const char* kAssetName = "BundleVerCode";

Ref<BundleVerCode>& Held() {
    static Ref<BundleVerCode> held;
    return held;
}

} // namespace

BundleVerCode* BundleVerCode::Instance() {
    Ref<BundleVerCode>& held = Held();
    // Tests whether the record is alive instead of a first-use flag, so one that was destroyed is
    // loaded or made again.
    if (!held.alive()) {
        // A missing record is no fault: an empty one stands in.
        BundleVerCode* record = Files::Assets().Exists(std::string(kAssetName) + ".xml")
                                    ? Resources::LoadAsset<BundleVerCode>(kAssetName)
                                    : nullptr;
        // Covers both a missing file and a load that returned null.
        if (!record)
            record = static_cast<BundleVerCode*>(
                Resources::RegisterAsset(kAssetName, std::make_unique<BundleVerCode>()));
        held = Ref<BundleVerCode>(record);
    }
    return held.get();
}

void BundleVerCode::SetInstance(std::unique_ptr<BundleVerCode> record) {
    // Null only lets go of the reference; the next Instance call looks for the record again.
    if (!record) {
        Held().reset();
        return;
    }
    Held() = Ref<BundleVerCode>(
        static_cast<BundleVerCode*>(Resources::RegisterAsset(kAssetName, std::move(record))));
}

const RecordType<BundleVerCode>& BundleVerCode::Fields() {
    static const RecordType<BundleVerCode> type("BundleVerCode", {BD_FIELD(BundleVerCode, buildVersion)});
    return type;
}

void BundleVerCode::Read(const pugi::xml_node& root) {
    Serial::ReadFields(root, *this);
}

} // namespace bd
