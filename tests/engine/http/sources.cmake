list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HttpTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReachabilityCheckerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TestHttpServer.cpp
)
