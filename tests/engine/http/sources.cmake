list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HttpTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReachabilityCheckerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TestHttpServer.cpp
)
# The reachability checker's suite carries the ctest label "net" (tests/CMakeLists.txt).
list(APPEND NET_TEST_SUITES Reachability)
