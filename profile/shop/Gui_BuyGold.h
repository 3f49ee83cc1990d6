#pragma once

#include "screens/gui/Gui_WindowBase2.h"

#include <cstdint>

namespace bd {

class GameObject;

// The currency shop window, made from the resource template "Gui_BuyGold".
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
};

} // namespace bd
