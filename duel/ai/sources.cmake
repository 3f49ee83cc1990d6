list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AIBonuses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelEnemyRocketSlide.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EnemyAI.cpp
)
