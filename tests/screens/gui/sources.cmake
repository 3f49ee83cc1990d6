list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AspectKeeperTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenAnchorsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextStyleTest.cpp
)
