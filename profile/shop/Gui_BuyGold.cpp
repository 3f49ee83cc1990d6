/*
 * Runs the window that sells gold. UpdatePrices rebuilds `items` from ShopDB, puts the free offers
 * and a timed action in front, and makes a matching list of badges. While some product lacks a
 * price, Update keeps asking the store and rebuilding the list. OnClientRect draws the rows and
 * hands a pressed one to TryBuy, which goes to the store, to a video or to the social login. The
 * action is on screen as long as `timerText` has a value, which the Timer routine sets and clears.
 */
#include "profile/shop/Gui_BuyGold.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/GameManager.h"
#include "foundation/JoyMapScroller.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundManager.h"
#include "net/Internet.h"
#include "net/RequestObject.h"
#include "profile/AnalyticManager.h"
#include "profile/BannersManager.h"
#include "profile/Profile.h"
#include "profile/StorePurchases.h"
#include "profile/shop/ShopDB.h"
#include "screens/gui/PriceLoadIndicator.h"
#include "screens/states/State_MainMenu.h"
#include "screens/states/State_Message.h"
#include "screens/states/State_SelectLevel.h"
#include "screens/states/States.h"

#include <algorithm>

namespace bd {

namespace {

// Discount percent shown on the top row during the action, in place of the product's own.
constexpr int kActionBadge = 54;
// Gold count shown on the top row during the action, in place of the count from the tables.
constexpr const char* kActionGold = "1000";
constexpr const char* kBadgeFormat = "-{0}%";

#if defined(_WIN32)
// Platform name sent with the purchase analytics event in TryBuy.
constexpr const char* kPlatform = "WindowsPlayer";
#elif defined(__APPLE__)
constexpr const char* kPlatform = "OSXPlayer";
#else
constexpr const char* kPlatform = "LinuxPlayer";
#endif

// Every `what` in `text` that no digit follows is removed.
std::string RemoveEnding(std::string text, std::string_view what) {
    // The digit test protects thousands: removing ".00" turns "4.00 $" into "4 $" but leaves
    // "1.000" alone. After a skip the search moves on by one character; after a removal it
    // continues from the same place.
    size_t at = text.find(what);
    while (at != std::string::npos) {
        const size_t after = at + what.size();
        if (after < text.size() && text[after] >= '0' && text[after] <= '9') {
            at = text.find(what, at + 1);
            continue;
        }
        text.erase(at, what.size());
        at = text.find(what, at);
    }
    return text;
}

// Compares lengths, so it is true exactly when RemoveEnding would take something out, and that may
// be in the middle of the text.
bool HasEnding(const std::string& text, std::string_view what) {
    return RemoveEnding(text, what).size() != text.size();
}

// Moves a row's layout rectangle down to the row's current scrolled position.
Rect At(const Rect& r, float y) {
    return Rect(r.x, r.y + y, r.width, r.height);
}

} // namespace

void Gui_BuyGold::RegisterTemplate() {
    // Makes repeated calls harmless: the template is registered once.
    if (Resources::HasTemplate(kTemplate)) return;
    Resources::RegisterTemplate(kTemplate, [] {
        GameObject* go = GameObject::Create(kTemplate);
        go->AddComponent<Gui_BuyGold>();
        return go;
    });
}

// Drops zero cents and keeps any currency text after them. "1.000,00" passes the ".00" test
// untouched because a digit follows, then loses ",00" and becomes "1.000". An empty price becomes
// "*", which also marks the action row in UpdatePrices.
std::string Gui_BuyGold::FormatPrice(const std::string& price) {
    if (price.empty()) return "*";
    if (HasEnding(price, ".00")) return RemoveEnding(price, ".00");
    if (HasEnding(price, ",00")) return RemoveEnding(price, ",00");
    return price;
}

// Pads 0 to 9 to two digits: 7 gives "07", while 12 and -1 are left as they are.
std::string Gui_BuyGold::ToString(int val) {
    return (val <= 9 && val >= 0 ? "0" : "") + std::to_string(val);
}

// Starts with the largest unit that is not zero. 3725 seconds split into 1 hour, 2 minutes and 5
// seconds, giving "1", "02" and "05", each followed by its unit text. Parts of a second are cut
// off. The unit texts must have been loaded, which UpdatePrices does before it starts the timer.
std::string Gui_BuyGold::DataTimeFormat(std::chrono::milliseconds timeSpan) const {
    using namespace std::chrono;
    const auto total = duration_cast<seconds>(timeSpan).count();
    const int days = static_cast<int>(total / 86400);
    const int hours = static_cast<int>(total / 3600 % 24);
    const int minutes = static_cast<int>(total / 60 % 60);
    const int secs = static_cast<int>(total % 60);
    if (days > 0)
        return std::to_string(days) + day + " " + ToString(hours) + hour + " " + std::to_string(minutes) +
               minute + " " + ToString(secs) + second;
    if (hours > 0)
        return std::to_string(hours) + hour + " " + ToString(minutes) + minute + " " + ToString(secs) +
               second;
    if (minutes > 0) return std::to_string(minutes) + minute + " " + ToString(secs) + second;
    return std::to_string(secs) + second;
}

void Gui_BuyGold::Start() {
    waitBuying = false;
    buyCounter = 0;
    livesDefault = ShopDB::LIFES_COUNT();
    livesExtended = ShopDB::EXT_LIFES_COUNT();
    livesDefLabel.text = std::to_string(livesDefault);
    livesExtLabel.text = std::to_string(livesExtended);
    Gui_WindowBase2::Start();
    for (TextStyle* s : {&priceStyle, &txtStyle, &timerStyle, &goldCountStyle})
        s->InitUpdate();
    livesDefLabel.UpdateStyle();
    livesExtLabel.UpdateStyle();
    specPlusLabel.InitUpdate();
    adsLabel.InitUpdate();
    buyButton.label.locID = "BUY";
    buyButton.InitUpdate();
    // UpdatePrices clones this badge for each row, so it has to be initialised before that call.
    skidkaReference.Init();
    UpdatePrices();
    if (PriceLoadIndicator* spinner = noPricesProgress.get()) spinner->gameObject()->SetActive(false);
}

void Gui_BuyGold::OnDestroy() {
    Gui_WindowBase2::OnDestroy();
    buyCounter = 0;
}

void Gui_BuyGold::OnEscape() {
    // Escape pressed again while the window is already being destroyed does nothing.
    if (!gameObject()->IsDestroying()) World::Destroy(gameObject());
}

// Rebuilds the whole list; the order of steps matters. Rows without a price are removed first,
// then free offers are added and the action row is moved to the top, and only then are the
// scroller, the price texts and the badges made to fit the final list.
void Gui_BuyGold::UpdatePrices() {
    lastUpdatePriceTime = Time::realtimeSinceStartup;
    priceExists = true;
    items.clear();
    for (const ShopDB::Gold& gold : ShopDB::GetEnabledGolds()) {
        Item item;
        item.id = ShopDB::defTables.GetShopID(gold.index);
        item.count = std::to_string(ShopDB::defTables.GetCount(gold.index));
        item.price = gold.price;
        items.push_back(std::move(item));
    }
    const auto priceless =
        std::remove_if(items.begin(), items.end(), [](const Item& i) { return i.price.empty(); });
    if (priceless != items.end()) {
        items.erase(priceless, items.end());
        // One missing price is enough to keep Update fetching, while the rows that do have prices
        // can already be bought.
        priceExists = false;
    }
    if (!dropPricePresented) InitAdditioalGoods();

    // The old countdown is stopped before another may start, so two routines never write
    // `timerText` at the same time.
    timerText.reset();
    StopRoutine(timer_);
    const auto discount = ShopDB::GetDiscountTime();
    if (discount.count() > 0) {
        const GameManager* gm = GameManager::instance.get();
        const std::string actionId = gm ? gm->selectedProductId : std::string();
        const auto action =
            std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == actionId; });
        // Without a row for the action's product the list shows no action.
        if (action != items.end()) {
            // Copied before the erase, which would destroy the element or put another in its
            // place.
            Item top = *action;
            items.erase(action);
            // The emptied price is turned into "*" by FormatPrice below, so the row's button stays
            // enabled in DrawRow.
            top.price.clear();
            top.txt = LocDB::Get("TXT_PRODUCT_DISCOUNT");
            items.insert(items.begin(), std::move(top));
            day = LocDB::Get("DAYS_SHORT");
            hour = LocDB::Get("HOURS_SHORT");
            minute = LocDB::Get("MINUTES_SHORT");
            second = LocDB::Get("SECONDS_SHORT");
            timer_ = StartRoutine(Timer(discount));
        }
    }
    scroller.Init(static_cast<int>(items.size()));
    // Has to follow the removal of priceless rows, since formatting makes an empty price
    // non-empty.
    for (Item& item : items)
        item.price = FormatPrice(item.price);
    UpdateAdsFlag();
    InitSkidki();
    if (JoyMapScroller* joy = jMapScroller.get()) joy->Init(&scroller, static_cast<int>(items.size()));
}

// Adds the offers that cost nothing, and none of them without a connection. The social offer needs
// a positive reward, a profile past level 1 and a `userId` of 0; the video offer needs a positive
// reward and a video that can be shown.
void Gui_BuyGold::InitAdditioalGoods() {
    if (!Internet::inetExist) return;
    const Profile* p = Profile::current.get();
    std::vector<Item> free;
    const int social = ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::GOLDS_FOR_SOCAIL);
    if (social > 0 && p && p->cur_level > 1 && p->userId == 0)
        free.push_back(Item{ITEM_TYPE::SOCIAL_GOLD, "", std::to_string(social), LocDB::Get("TXT_FREE"), ""});
    const int video = ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::GOLDS_FOR_VIDEO);
    if (video > 0 && BannersManager::IsCanShowVideo(false)) {
        Item item{ITEM_TYPE::VIDEO_GOLD, "", std::to_string(video), LocDB::Get("TXT_FREE"), ""};
        // The smaller amount first; the social offer first on equal amounts.
        if (!free.empty() && video < social)
            free.insert(free.begin(), std::move(item));
        else
            free.push_back(std::move(item));
    }
    // The free offers go above the paid rows. With 50 gold for social and 20 for a video, the
    // video row is first.
    items.insert(items.begin(), free.begin(), free.end());
}

// Keeps one badge per row at the same index as in `items`, so it must run again whenever the rows
// or the action change. Free offers get 0, which leaves their badge empty.
void Gui_BuyGold::InitSkidki() {
    skidki.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        GUISkidaIcon badge = skidkaReference.Cloned();
        const int procent = items[i].type == ITEM_TYPE::BUY_GOLD ? ShopDB::GetGoldDiscount(items[i].id) : 0;
        badge.SetProcent(i == 0 && timerText ? kActionBadge : procent, kBadgeFormat);
        skidki.push_back(std::move(badge));
    }
}

// A positive `resCounter` hides the ads label; without a profile the label is drawn.
void Gui_BuyGold::UpdateAdsFlag() {
    disableAds = Profile::current && Profile::current->resCounter > 0;
}

Routine Gui_BuyGold::Timer(std::chrono::milliseconds discountTime) {
    while (discountTime.count() > 0) {
        timerText = DataTimeFormat(discountTime);
        co_await WaitForRealSeconds{1};
        // The remaining time is read again on each pass instead of being counted down, so late
        // wake-ups do not add up to an error.
        discountTime = ShopDB::GetDiscountTime();
    }
    timerText.reset();
    // With `timerText` cleared, the rebuilt top badge shows the product's own discount instead of
    // the action's.
    InitSkidki();
}

void Gui_BuyGold::Update() {
    Gui_WindowBase2::Update();
    scroller.Update();
    // Two separate intervals run while prices are missing: one repeats the request to the store,
    // the other rebuilds the list from whatever prices ShopDB has by then. Both wait until the
    // window has finished sliding in.
    if (!showSlideInProgress && !priceExists) {
        const float now = Time::realtimeSinceStartup;
        if (now - lastFetchPriceTime > priceFetchTimeOut) {
            FetchPrices();
            return;
        }
        if (now - lastUpdatePriceTime > priceUpdateTimeOut) UpdatePrices();
    }
    UpdateSpinner(waitBuying || !priceExists);
}

void Gui_BuyGold::OnShowSlideComplete() {
    Gui_WindowBase2::OnShowSlideComplete();
    UpdateSpinner(!priceExists);
    if (!priceExists) FetchPrices();
}

// Only starts the request. No result comes back here; UpdatePrices picks up the prices later. The
// time is noted so that Update waits a full interval before asking again.
void Gui_BuyGold::FetchPrices() {
    lastFetchPriceTime = Time::realtimeSinceStartup;
    RequestObject::FetchPricesFromStore();
}

void Gui_BuyGold::UpdateSpinner(bool flag) {
    // Acts only on a change. The state is not recorded during the slide or when the spinner is
    // absent, so a later call with the same flag still takes effect.
    if (showSlideInProgress || flag == oldSpinnerActive) return;
    PriceLoadIndicator* spinner = noPricesProgress.get();
    if (!spinner) return;
    spinner->Update(windowRect);
    oldSpinnerActive = flag;
    spinner->gameObject()->SetActive(flag);
}

void Gui_BuyGold::OnClientRect() {
    // The previous state is put back at the end, so blocking the rows during a purchase does not
    // affect controls drawn afterwards.
    const bool wasEnabled = GUI::enabled;
    if (waitBuying) GUI::enabled = false;
    if (!disableAds) adsLabel.Draw();
    scroller.UpdateSliding();
    // Inside the group, row positions count from the corner of the scroll area, and rows are
    // clipped to it.
    GUI::BeginGroup(scroller.scrollRect);
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (DrawRow(i)) TryBuy(i);
    GUI::EndGroup();
    GUI::enabled = wasEnabled;
}

// Draws row `i` and answers whether it was pressed in this pass. A row without a count is drawn
// disabled.
bool Gui_BuyGold::DrawRow(int i) {
    Item& item = items[static_cast<size_t>(i)];
    const bool wasEnabled = GUI::enabled;
    const bool disabled = item.count.empty();
    if (disabled) GUI::enabled = false;
    float y = scroller.GetScrolledValue(i);
    const bool action = timerText.has_value();
    // The action row is taller, so the rows below it move down by the extra height.
    if (action && i > 0) y += actionAndroidAddY;
    if (action && i == 0) {
        specPlusLabel.Draw(0, y);
        lives10Icon.Draw(0, y);
        livesDefLabel.Draw(0, y);
        livesExtLabel.Draw(0, y);
        // Changes only the shown text; TryBuy works from the product id.
        item.count = kActionGold;
    }
    const float sepY = action ? y + actionAndroidAddY : y;
    if (separatorTexture) GUI::DrawTexture(At(separatorRect, sepY), separatorTexture);
    GUI::Label(At(rowGoldCountRect, y), GUIContent(item.count), goldCountStyle);
    if (iconTexture) GUI::DrawTexture(At(rowIconRect, y), iconTexture);
    GUI::Label(At(rowPriceRect, y), GUIContent(item.price), priceStyle);
    if (action && !item.txt.empty()) {
        GUI::Label(At(rowTxtRect, y), GUIContent(item.txt), txtStyle);
        GUI::Label(At(timerRect, y), GUIContent(*timerText), timerStyle);
    }
    const bool buttonWasEnabled = GUI::enabled;
    if (disabled || item.price.empty()) GUI::enabled = false;
    const Rect button = At(rowButtonRect, y);
    bool pressed = false;
    if (item.type == ITEM_TYPE::BUY_GOLD) {
        // One button object serves all the paid rows, so its result has to be read before the next
        // row moves and draws it.
        buyButton.buttonRect = button;
        buyButton.Draw();
        pressed = buyButton.lastPressed;
    } else {
        // An invisible button takes the press, and the offer's icon is drawn over it.
        pressed = SoundButton::BtnSnd(GUI::Button(button, GUIContent(), GUIStyle::none()));
        (item.type == ITEM_TYPE::SOCIAL_GOLD ? socialIcon : videoIcon).Draw(button.x, button.y);
    }
    // The joystick is asked only when the pointer did not press the row, so one pass gives at most
    // one press per row.
    if (GUI::enabled && !pressed)
        if (JoyMapScroller* joy = jMapScroller.get())
            pressed = SoundButton::BtnSnd(joy->IsPressedRow("Buy", i));
    // Drops a press reported for a disabled button, such as one left over in `lastPressed`.
    pressed = pressed && GUI::enabled;
    // Restored before the badge is drawn, so a missing price dims the button but not the badge.
    GUI::enabled = buttonWasEnabled;
    if (static_cast<size_t>(i) < skidki.size()) skidki[static_cast<size_t>(i)].Draw(0, y);
    GUI::enabled = wasEnabled;
    return pressed;
}

void Gui_BuyGold::TryBuy(int i) {
    if (i < 0 || static_cast<size_t>(i) >= items.size()) return;
    if (!Internet::inetExist) {
        // The press is dropped, not queued: the player sees the message, the connection is tested
        // again, and the row must be pressed once more.
        States::message.Show("NET_PROBLEMS", "NET_INET_NOT_EXIST");
        Internet::TestConnection();
        return;
    }
    // A copy, so the row's data stays valid even if `items` is rebuilt during the calls below.
    const Item item = items[static_cast<size_t>(i)];
    if (item.type != ITEM_TYPE::BUY_GOLD) {
        TryBuyAdditionalItem(item);
        return;
    }
    const ShopDB::Gold* gold = ShopDB::GetGold(item.id);
    // An unknown product is never handed to the store, so nothing would end the wait.
    if (!gold) return;
    AnalyticManager::Analytics("iap",
                               std::string("slot1=") + kPlatform + ",slot2=" + std::to_string(gold->index));
    StorePurchases::Buy(item.id);
}

void Gui_BuyGold::TryBuyAdditionalItem(const Item& item) {
    if (item.type == ITEM_TYPE::VIDEO_GOLD) {
        // The window's state is popped before the video starts. The two callbacks are static and
        // use no window data, so they work after the window is gone.
        States::root.PopState();
        SoundManager::PauseMusic();
        BannersManager::PlayAVideo(&VideoFinished, &VideoSkip);
    } else if (item.type == ITEM_TYPE::SOCIAL_GOLD) {
        States::root.PopState();
        States::main_menu.SocialClick();
        // Records the level at which the player took the offer; without a profile the earlier
        // value stays.
        if (Profile::current) States::select_level.goldForSocialFromLevel = Profile::current->cur_level;
    }
}

// Gold is granted only on this path. The amount is read from the service parameters when the video
// ends, not taken from the row that was pressed. The next video is requested at once so that the
// offer can appear again.
void Gui_BuyGold::VideoFinished(const std::string& bannerType) {
    BannersManager::OnVideoShowComplete(bannerType);
    SoundManager::ResumeMusic();
    if (GameManager* gm = GameManager::instance.get())
        gm->AddGold(ShopDB::GetServiceParam(ShopDB::SERVICE_INDEXES::GOLDS_FOR_VIDEO));
    BannersManager::RequestVideo();
}

// Does the same clean-up as VideoFinished but gives no gold and does not report a completed show.
void Gui_BuyGold::VideoSkip() {
    SoundManager::ResumeMusic();
    BannersManager::RequestVideo();
}

} // namespace bd
