# The fuzz targets, built only in a clang build configured with -DBD_FUZZ=ON (tests/fuzz/run.sh and
# .ci/run do that); other builds skip this folder. One entry a target: its name and its source file.
set(BD_FUZZ_TARGETS
    fuzz_level_blob:LevelBlobFuzz
    fuzz_level_source:LevelSourceFuzz
    fuzz_data_files:DataFileFuzz
    fuzz_net_replies:NetReplyFuzz
    fuzz_level_apply:LevelApplyFuzz
    fuzz_profile_values:ProfileValuesFuzz
    fuzz_langs:LangsFuzz
)
if(BD_FUZZ)
    foreach(target IN LISTS BD_FUZZ_TARGETS)
        string(REPLACE ":" ";" parts ${target})
        list(GET parts 0 name)
        list(GET parts 1 file)
        add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${file}.cpp)
        target_link_libraries(${name} PRIVATE game)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    endforeach()
endif()
