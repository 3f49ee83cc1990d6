list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AchieveState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Achievement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AchievementManager.cpp
)
