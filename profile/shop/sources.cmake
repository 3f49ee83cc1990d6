list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DefaultTables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_BuyGold.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_DiscountDialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_GoldWasteConfirm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_NoLifes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_NoStars.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_ResetUpgradesConfirm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_SellBonus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_SellBundles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopDB.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopDBAsset.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpgradesDB.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_RocketShop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_RocketShopP2.cpp
)
