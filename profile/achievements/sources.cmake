list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AchieveState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AchieveWindow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Achievement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AchievementManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_AchievesList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_AchievesTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NewAchieveShower.cpp
)
