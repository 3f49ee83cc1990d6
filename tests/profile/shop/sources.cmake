list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Gui_GoldWasteConfirmTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_RocketShopTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopDBStorageTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopDBTablesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopDBTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopWindowsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpgradesDBTest.cpp
)
