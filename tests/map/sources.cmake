list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MapControllerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapWidgetsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpecialLevelsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WorldMapTest.cpp
)
