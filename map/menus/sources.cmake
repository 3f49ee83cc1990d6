list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Gui_AskToLike.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_Credits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_HelpBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_MainHelp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_MainMenuSteam.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_MobileMainMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_Options.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_OptionsCallButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_OptionsDesctop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_PlaneHelp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_SplashScreens.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_VideoSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainMenuBackGroundChange.cpp
)
