list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GameEditorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParamApplyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParamEditorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParamFilesTest.cpp
)
# The parameter files and the server's content carry the ctest label "net" (tests/CMakeLists.txt).
list(APPEND NET_TEST_SUITES ParamFiles ParamApply ParamApplyLevel)
