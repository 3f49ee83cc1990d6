list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AchievementManager.cpp
)
