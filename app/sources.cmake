set(APP_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Runner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main.cpp
)
