/*
 * Decodes the server's parameter and price replies from the command processor's shared read buffer
 * and writes them to the shop tables and the profile. A good parameters reply ends by requesting
 * prices, and applied prices lead on to the level parameter versions. Both replies are parsed
 * whole into local containers first, so a cut one leaves the tables as they were. A price reply
 * may span two reads: `buffer` holds the first while `CP::readNextFragmentId` marks the second as
 * its continuation, and the two must be set and cleared together.
 */
#include "net/PriceProcessor.h"

#include "editor/GameEditor.h"
#include "foundation/GameManager.h"
#include "net/CommandProcessor.h"
#include "net/Connector.h"
#include "net/NetCaps.h"
#include "net/RequestObject.h"
#include "net/WireReader.h"
#include "profile/Profile.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

namespace bd {

namespace {

using CP = CommandProcessor;

// A price reply read whole, before anything of it is applied.
struct PriceReply {
    struct Group {
        int group = 0;
        std::vector<ShopDB::ProductInfo> products;
    };
    std::vector<Group> groups;
    std::vector<ShopDB::CrystalPrice> crystals;
    std::vector<ShopDB::BundleInfo> bundles;
};

// A view of the shared read buffer, not a copy, so bytes needed after this read must be copied
// out. The clamp keeps a negative or oversized count from producing a span outside the buffer.
std::span<const uint8_t> CurrentRead() {
    const auto held =
        static_cast<size_t>(std::clamp(CP::countBytes, 0, static_cast<int>(CP::READ_BUFFER_SIZE)));
    return {CP::readBuffer.data(), held};
}

// False when the reply runs past `bytes`.
bool ReadPrices(std::span<const uint8_t> bytes, size_t index, PriceReply& reply) {
    WireReader r(bytes, index);
    const uint8_t products = r.Byte();
    // Checking `r.ok()` ends the loop as soon as the data runs out. The entry being read at that
    // moment is still added, so `reply` is usable only when the function returns true.
    for (uint8_t i = 0; i < products && r.ok(); ++i) {
        ShopDB::ProductInfo info;
        info.productId = r.Byte();
        const uint8_t group = r.Byte();
        info.enabledOrCount = r.Int32();
        // Entries of one group follow one another.
        if (reply.groups.empty() || reply.groups.back().group != group) reply.groups.push_back({group, {}});
        // Groups 1, 1, 2, 1 give three runs; the last is a second group 1 that gets applied
        // separately, after group 2.
        reply.groups.back().products.push_back(info);
    }
    const uint8_t packs = r.Byte();
    for (uint8_t i = 0; i < packs && r.ok(); ++i) {
        ShopDB::CrystalPrice& pack = reply.crystals.emplace_back();
        pack.price = r.Int32();
        pack.crystals = r.Int32();
        pack.fromLevel = r.Int32();
        pack.toLevel = r.Int32();
    }
    const uint8_t bundles = r.Byte();
    for (uint8_t i = 0; i < bundles && r.ok(); ++i) {
        ShopDB::BundleInfo& b = reply.bundles.emplace_back();
        b.code = r.Int32();
        // Seven single bytes widened to int32; the list order is the wire order and must not
        // change.
        for (int32_t* field :
             {&b.attack, &b.shield, &b.reflection, &b.life, &b.selectColor, &b.addBall, &b.discount})
            *field = r.Byte();
        b.fromLevel = r.Int32();
        b.toLevel = r.Int32();
    }
    return r.ok();
}

void Apply(const PriceReply& reply) {
    for (const PriceReply::Group& g : reply.groups)
        PriceProcessor::ProcessProducts(g.products, g.group);
    // An empty list is none sent: the shop keeps its packs and bundles.
    if (!reply.crystals.empty()) ShopDB::SetCrystalls(reply.crystals);
    if (!reply.bundles.empty()) ShopDB::SetBundles(reply.bundles);
    RequestObject::saleProcess = true;
    ShopDB::PushTables();
    if (!GameEditor::IsEditParamsEnabled()) Connector::instance()->GetLevelParamVersions();
    RequestObject::registerNotifications = true;
}

// Only raises a flag for the game manager; without one the request is dropped.
void AskProfileSave() {
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

} // namespace

void PriceProcessor::ProcessParameters(int index) {
    WireReader r(CurrentRead(), static_cast<size_t>(std::max(index, 0)));
    const uint8_t count = r.Byte();
    std::vector<std::pair<int32_t, std::string>> params;
    for (uint8_t i = 0; i < count && r.ok(); ++i) {
        const int32_t param = r.Int32();
        params.emplace_back(param, r.LongText(NetCaps::MAX_XML_BYTES));
    }
    const uint8_t group = r.Byte();
    // Leaving here also skips the price request at the end.
    if (!r.ok())
        return CP::WarnDropped(CP::GET_PARAMS_CODE, "runs past the read or a length is out of range");
    for (const auto& [param, text] : params)
        ShopDB::SetParamArrayValue(param, text);
    Connector* c = Connector::instance();
    Profile* p = Profile::current.get();
    // Group 0 or the group already held leaves the profile and its versions alone.
    if (p && group != 0 && group != p->splitGroup) {
        // Every parameter file is fetched again for the new group.
        std::fill(p->levelParamsVersion.begin(), p->levelParamsVersion.end(), 0);
        p->gameParamsVersion = 0;
        p->splitGroup = group;
        AskProfileSave();
        c->SendSplitInfo();
    }
    c->GetPrices();
}

void PriceProcessor::ProcessPricesWithParams(int index) {
    // Taken before the marker is cleared below, since the rest of the function depends on it.
    const bool continuation = CP::readNextFragmentId == CP::GET_PRICES_EXT_CODE;
    std::vector<uint8_t> joined;
    std::span<const uint8_t> bytes = CurrentRead();
    if (continuation) {
        if (buffer) joined = std::move(*buffer);
        // The joined bytes start with the first read, so `index` must still be the body's offset
        // in that read.
        joined.insert(joined.end(), bytes.begin(), bytes.end());
        bytes = joined;
    }
    PriceReply reply;
    const bool complete = ReadPrices(bytes, static_cast<size_t>(std::max(index, 0)), reply);
    // With a reply split 700 + 300, the first call fails to parse and stores 700 bytes, including
    // those before `index`; the second parses all 1000. A continuation that is still short is
    // dropped.
    if (!complete && !continuation) {
        // The rest comes with the next read, once.
        buffer.emplace(bytes.begin(), bytes.end());
        CP::readNextFragmentId = CP::GET_PRICES_EXT_CODE;
        return;
    }
    // Cleared on success and failure alike, so the next price reply starts afresh.
    buffer.reset();
    CP::readNextFragmentId = 0;
    if (!complete)
        return CP::WarnDropped(CP::GET_PRICES_EXT_CODE,
                               "incomplete after its continuation; the shop keeps its tables");
    Apply(reply);
}

// The flags group passes on whole entries. The other two pass only the values, so there the order
// of entries counts and `productId` is ignored.
void PriceProcessor::ProcessProducts(std::span<const ShopDB::ProductInfo> products, int group) {
    std::vector<int32_t> values;
    for (const ShopDB::ProductInfo& info : products)
        values.push_back(info.enabledOrCount);
    switch (group) {
    case PRODUCT_FLAGS_GROUP:
        ShopDB::SetProductFlags(products);
        break;
    case INT_PARAMS_GROUP:
        ShopDB::SetIntParams(values);
        break;
    case BONUS_PRICES_GROUP:
        ShopDB::SetBonusPrices(values);
        break;
    default:
        break;
    }
}

FileTicks PriceProcessor::GetSaleMinutes() {
    if (!Profile::current) return FileTicks::zero();
    return Profile::current->saleEndTime - FileTime::Now();
}

void PriceProcessor::SaleProcess() {
    Profile* p = Profile::current.get();
    if (!p) return;
    const int32_t sale = ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::SALE_ID);
    // An equal id returns too, so repeated calls don't push the end time forward: with 4 stored
    // and 5 announced the sale opens once, then 5 >= 5 stops here.
    if (p->saleId >= sale) return;
    p->saleId = sale;
    p->saleEndTime = FileTime::Now() +
                     std::chrono::minutes(ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::SALE_END_TIME));
    AskProfileSave();
}

} // namespace bd
