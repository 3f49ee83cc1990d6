list(APPEND ENGINE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MemoryPrefsBackend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Prefs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqlitePrefsBackend.cpp
)
