#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "profile/shop/GUISkidaIcon.h"
#include "screens/gui/GuiExButton.h"
#include "screens/gui/GuiExLabel.h"
#include "screens/gui/GuiIcon.h"
#include "screens/gui/GuiScroller.h"
#include "screens/gui/Gui_WindowBase2.h"
#include "screens/gui/TextStyle.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bd {

class GameObject;
class JoyMapScroller;
class PriceLoadIndicator;

// The currency shop: rows of the enabled gold products with the store's prices, free gold for a social
// login or a video on top, a discount badge per product, and, while the discount action runs, the
// action's product first with its countdown and the extended lives. Made from the template
// "Gui_BuyGold" and shown through the wait-for-object state.
class Gui_BuyGold final : public Gui_WindowBase2 {
    BD_TYPE(Gui_BuyGold, Gui_WindowBase2)

public:
    static constexpr const char* kTemplate = "Gui_BuyGold";

    // A purchase is in progress; purchases started since the window opened; the drop price was shown.
    static inline bool waitBuying = false;
    static inline int32_t buyCounter = 0;
    static inline bool dropPricePresented = false;

    // Registers the template: an object "Gui_BuyGold" holding the window. A second call is harmless.
    static void RegisterTemplate();

    enum class ITEM_TYPE : int32_t { BUY_GOLD = 0, SOCIAL_GOLD = 1, VIDEO_GOLD = 2 };
    struct Item {
        ITEM_TYPE type = ITEM_TYPE::BUY_GOLD;
        std::string id;
        std::string count;
        std::string price;
        std::string txt;
    };

    // --- Set on the template
    TextStyle priceStyle, txtStyle, timerStyle, goldCountStyle;
    Rect rowGoldCountRect{}, rowIconRect{}, rowPriceRect{}, rowTxtRect{}, timerRect{}, rowButtonRect{},
        separatorRect{};
    TexturePtr iconTexture, separatorTexture;
    float actionAndroidAddY = 100;
    GuiIcon lives10Icon;
    GuiExLabel livesDefLabel, livesExtLabel, specPlusLabel;
    GuiScroller scroller;
    GuiExLabel adsLabel;
    Ref<JoyMapScroller> jMapScroller;
    Ref<PriceLoadIndicator> noPricesProgress;
    GUISkidaIcon skidkaReference;
    GuiIcon socialIcon, videoIcon;
    // The Buy button of a product's row; its place is rowButtonRect.
    GuiExButton buyButton;
    float priceFetchTimeOut = 3;
    float priceUpdateTimeOut = 1;

    // --- Run time
    std::vector<Item> items;
    std::vector<GUISkidaIcon> skidki;
    bool disableAds = false;
    int livesDefault = 0, livesExtended = 0;
    // The countdown; none while no discount action runs.
    std::optional<std::string> timerText;
    std::string day, hour, minute, second;
    bool priceExists = false;
    bool oldSpinnerActive = false;
    float lastUpdatePriceTime = 0, lastFetchPriceTime = 0;

    void UpdatePrices();
    void InitAdditioalGoods();
    void InitSkidki();
    void UpdateAdsFlag();
    void UpdateSpinner(bool flag);
    void FetchPrices();
    // Draws row i; answers whether it was pressed.
    bool DrawRow(int i);
    void TryBuy(int i);
    void TryBuyAdditionalItem(const Item& item);
    Routine Timer(std::chrono::milliseconds discountTime);
    // Each number directly followed by its unit text, parts split by one space.
    std::string DataTimeFormat(std::chrono::milliseconds timeSpan) const;
    // Two digits from 0 to 9, else the plain number.
    static std::string ToString(int val);
    // The shown form of a store price text: "*" for none, without ".00" or else ",00" endings.
    static std::string FormatPrice(const std::string& price);
    static void VideoFinished(const std::string& bannerType);
    static void VideoSkip();
    bool IsPricesExist() const { return priceExists; }

    void OnEscape() override;

protected:
    void Start() override;
    void OnShowSlideComplete() override;
    void Update() override;
    void OnClientRect() override;
    void OnDestroy() override;

private:
    RoutineHandle timer_;
};

} // namespace bd
