list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BuildDataTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GamePrefsAssetTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelNumberingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocDBTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalizedLabelTest.cpp
)
