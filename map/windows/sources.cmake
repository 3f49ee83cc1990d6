list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Gui_AddGameWin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_AddLevelInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_ExitLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_GameEndInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_LevelEndLocalMP.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_LevelInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_LevelLoose.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_LevelWin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_LevelWinAnimation.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_LocalMPStatistic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_MiniGameInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_MiniGameWin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GuiOneRecord.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_RecordsPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_ShareWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_Star.cpp
)
