list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AIBonusesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallFinder_VeryHardTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BestBallFinderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelComponentTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelEnemyRocketSlideTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelEndTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelPanelPictureTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelPanelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelRowsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelSpellIconTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelSpellsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelSystemTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelTurnsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EnemyAITest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SearchFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpellLevelsTest.cpp
)
