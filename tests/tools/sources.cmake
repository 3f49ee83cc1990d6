list(APPEND GAME_TEST_SOURCES
    ${CMAKE_SOURCE_DIR}/tools/lbpack/LbPack.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LbPackTest.cpp
)
# The end-to-end test runs the built packer.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/LbPackTest.cpp PROPERTIES COMPILE_DEFINITIONS
                            BD_LBPACK_PATH="${CMAKE_BINARY_DIR}/lbpack")
