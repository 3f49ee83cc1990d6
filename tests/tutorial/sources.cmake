list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ComicsShowerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogShowerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HintLessonsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IntroOutroSequencesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LessonsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlacedLessonsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TutorialBaseTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TutorialTooltipTest.cpp
)
