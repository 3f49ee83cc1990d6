list(APPEND ENGINE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CurlLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Http.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReachabilityChecker.cpp
)
