list(APPEND ENGINE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Platform.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SharedLibrary.cpp
)
