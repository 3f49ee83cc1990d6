list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AvatarIcon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallSelector.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallsGUI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChatControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelIconTextPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelPanelProgress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_DieHeart.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_DuelPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_EnemyStatsPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_GetUpgrades.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_StartDuelInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_TurnShower.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RPGIconsManager.cpp
)
