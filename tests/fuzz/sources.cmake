# The level blob fuzz target, built only in a clang build configured with -DBD_FUZZ=ON
# (tests/fuzz/run.sh does that); other builds skip this folder.
if(BD_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_executable(fuzz_level_blob ${CMAKE_CURRENT_LIST_DIR}/LevelBlobFuzz.cpp)
    target_link_libraries(fuzz_level_blob PRIVATE game)
    target_link_options(fuzz_level_blob PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_level_blob PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()

# The level source and data file targets, beside the blob reader's.
if(BD_FUZZ AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    foreach(target IN ITEMS fuzz_level_source:LevelSourceFuzz fuzz_data_files:DataFileFuzz
                            fuzz_net_replies:NetReplyFuzz fuzz_level_apply:LevelApplyFuzz
                            fuzz_profile_values:ProfileValuesFuzz fuzz_langs:LangsFuzz)
        string(REPLACE ":" ";" parts ${target})
        list(GET parts 0 name)
        list(GET parts 1 file)
        add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${file}.cpp)
        target_link_libraries(${name} PRIVATE game)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    endforeach()
endif()
