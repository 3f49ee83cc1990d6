list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DesktopOptionsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_LevelInfoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_LevelWinTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HelpCreditsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainMenuTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapControllerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapProgressTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapWidgetsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpecialLevelsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplashScreensTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StarsProgressTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorldMapTest.cpp
)
