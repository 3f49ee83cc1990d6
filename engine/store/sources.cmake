list(APPEND ENGINE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ScriptedStoreBackend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Store.cpp
)
