list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DataRootTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefsCrashTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefsRepairTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrefsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqlitePrefsTest.cpp
)
