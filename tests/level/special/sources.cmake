list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BeetleSpawnerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CandleLevel2Test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CircleControllerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CircleLevelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MelodyLevelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlaneLevelTest.cpp
)
