list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CandlesLevelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClassicLevelScenarioTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameRun.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelHudScenarioTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelOneTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelFileReplayTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LessonFlowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelRoadTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoseWindowFlowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapProgressFlowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MelodyLevelScenarioTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OptionsFlowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlaneLevelScenarioTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RouletteLevelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartFlowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorldMapFlowTest.cpp
)
