list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AspectKeeperTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GUIExtensionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GuiExButtonTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GuiExLabelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GuiExSpriteTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GuiFixatorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GuiScrollerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_BaseInfoWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_WindowBase2Test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_WindowBaseTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IndicatorsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KitInWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenAnchorsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteButtonTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextStyleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TiledTextureRectTest.cpp
)
