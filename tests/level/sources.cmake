list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ComboTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LogicEventsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStatsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SFXManagerTest.cpp
)
list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LauncherFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LauncherPartsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketControlTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketPointerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketTest.cpp
)
