list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AIBonusIcon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AIBonuses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallFinder_Simple.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallFinder_VeryHard.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallFinder_VeryHardPlaces.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BestBallFinder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelEnemyRocket.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelEnemyRocketSlide.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EnemyAI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EnemyBallSupply.cpp
)
