# The level blob fuzz target, built only in a clang build configured with -DBD_FUZZ=ON
# (tests/fuzz/run.sh does that); other builds skip this folder.
if(BD_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_executable(fuzz_level_blob ${CMAKE_CURRENT_LIST_DIR}/LevelBlobFuzz.cpp)
    target_link_libraries(fuzz_level_blob PRIVATE game)
    target_link_options(fuzz_level_blob PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_level_blob PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
