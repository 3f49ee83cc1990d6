/*
 * Hands gold purchases to the store and turns its callbacks into credits. Connect registers the
 * two callbacks, Buy marks a purchase as in progress, and the outcome arrives later in OnCompleted
 * or OnFailed. The credited ids live in Prefs as one text with a line per id, which is how a
 * repeated delivery is told from a new one.
 */
#include "profile/StorePurchases.h"

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/store/Store.h"
#include "foundation/GameManager.h"
#include "profile/Profile.h"
#include "profile/shop/Gui_BuyGold.h"

#include <algorithm>

namespace bd {

void StorePurchases::Connect() {
    Store::SetListeners(&OnCompleted, &OnFailed);
}

void StorePurchases::Buy(const std::string& productId) {
    Gui_BuyGold::waitBuying = true;
    ++Gui_BuyGold::buyCounter;
    Store::Purchase(productId);
}

std::vector<std::string> StorePurchases::Credited() {
    std::vector<std::string> ids;
    const std::string text = Prefs::GetString(kCreditedKey);
    size_t start = 0;
    while (start < text.size()) {
        // The last id has no newline after it, so find gives npos and min turns that into the
        // text's length. For "a\nb" the ranges are 0 to 1 and 2 to 3, then start is 4 and the loop
        // ends.
        const size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) ids.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

void StorePurchases::OnCompleted(const std::string& transactionId, const std::string& productId) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !Profile::current) {
        // Nothing to credit yet: the store delivers it again at the next start.
        Gui_BuyGold::waitBuying = false;
        return;
    }
    std::vector<std::string> ids = Credited();
    if (transactionId.empty() || std::find(ids.begin(), ids.end(), transactionId) != ids.end()) {
        Gui_BuyGold::waitBuying = false;
        Store::Finish(transactionId);
        return;
    }
    ids.push_back(transactionId);
    // Drops the oldest ids from the front: with 257 entries just the first goes.
    if (ids.size() > kKeptIds) ids.erase(ids.begin(), ids.end() - kKeptIds);
    std::string text;
    for (const std::string& id : ids)
        text += (text.empty() ? "" : "\n") + id;
    // The id enters Prefs before the gold is credited, so a save made during the credit already
    // contains it.
    Prefs::SetString(kCreditedKey, text);
    gm->OnPurchaseCompleted(productId);
    // The credit has been saved with the gold; a product that added nothing is saved here.
    if (!Prefs::Save()) {
        Log::Error("Purchase " + transactionId + " could not be saved; it stays unfinished");
        return;
    }
    Store::Finish(transactionId);
}

void StorePurchases::OnFailed(const std::string& productId, const std::string& reason) {
    Log::Info("Purchase of " + productId + " failed: " + reason);
    if (GameManager* gm = GameManager::instance.get())
        gm->OnPurchaseFailed(productId, reason);
    else
        Gui_BuyGold::waitBuying = false;
}

} // namespace bd
