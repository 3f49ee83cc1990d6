list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AchieveStateTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AchievementManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AchievementTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_AchievesListTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_AchievesTableTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NewAchieveShowerTest.cpp
)
