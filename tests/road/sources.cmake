list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CrossroadTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphPathTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LayerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RoadFixtures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RoadGraphTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplinePathTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplineProxyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplineTest.cpp
)
list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PathMeshGeneratorTest.cpp
)
