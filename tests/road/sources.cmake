list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CrossroadTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphPathTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LayerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RoadGizmosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RoadGraphTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplinePathEditingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplinePathTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplineProxyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplineTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallRefTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallsPoolTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallGeneratorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallSetTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BonusTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallZonesTest.cpp
)
list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/InsertionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RailroadTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainDriverTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainEngineTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WagonTest.cpp
)
list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PathMeshGeneratorTest.cpp
)
list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BallManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChainDeterminismTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CollapseSpawnerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelScenarioTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NestedCollapseWatcherTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpawnManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainSpawnParamsTest.cpp
)
