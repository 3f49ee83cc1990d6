#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/resources/Asset.h"
#include "engine/serial/RecordType.h"

#include <memory>
#include <string>

namespace bd {

// The build's version record: the data asset "BundleVerCode" (assets/BundleVerCode.xml).
class BundleVerCode final : public Asset {
    BD_TYPE(BundleVerCode, Asset)

public:
    std::string buildVersion; // the build's version string

    // The record: loaded on first use; when there is none, an empty record is made and kept.
    static BundleVerCode* Instance();
    // Replaces the held record (kept among the data assets under "BundleVerCode").
    static void SetInstance(std::unique_ptr<BundleVerCode> record);

    static const RecordType<BundleVerCode>& Fields();
    void Read(const pugi::xml_node& root) override;
};

} // namespace bd
