list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BonusPlanka.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameButtonsArray.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GotoMapPoint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_AddLevelInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_AskToLike.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_LevelInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_MiniGameInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_MobileMainMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_OptionsCallButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_SelectLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_ShareWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_SplashScreens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelPoint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MoneyPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StarsProgress.cpp
)
