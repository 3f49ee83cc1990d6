# Built-in level blobs.
#
#   bd_add_built_in_levels(<target> SOURCES <dir>/Level<N>.xml ... [SPECIAL <dir>/Level<N>.xml ...])
#
# Packs each level source with lbpack into ${CMAKE_BINARY_DIR}/<target>/Level<N>.lb (at build
# time, again whenever the source, the packer or its settings change) and makes the static
# library <target>, whose generated source embeds the blobs and defines LevelBlobBuiltIns
# (level/LevelBlobBuiltIns.h): Register() puts each blob under the byte resource
# "BuildInLB/Level<N>" and each source's `scene` section (if any) under "LevelScenes/Level<N>",
# and each SPECIAL source whole (not packed) under "SpecialLevels/Level<N>"; Numbers() lists the
# numbers of the packed levels. Link <target> to the executable that calls
# them. A source named otherwise than Level<number>.xml stops the configuration.

function(bd_add_built_in_levels target)
    set(embed_script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedBlobs.cmake)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;SPECIAL")
    set(out_dir ${CMAKE_BINARY_DIR}/${target})
    set(numbers)
    set(blobs)
    set(sorted)
    foreach(src IN LISTS ARG_SOURCES)
        get_filename_component(name ${src} NAME)
        if(NOT name MATCHES "^Level([0-9]+)\\.xml$")
            message(FATAL_ERROR "bd_add_built_in_levels: ${src} is not named Level<number>.xml")
        endif()
        math(EXPR n "${CMAKE_MATCH_1}")
        if(n IN_LIST numbers)
            message(FATAL_ERROR "bd_add_built_in_levels: level ${n} is given twice")
        endif()
        list(APPEND numbers ${n})
        # Zero-padded keys sort the levels by number.
        string(LENGTH "${n}" digits)
        math(EXPR pad "10 - ${digits}")
        string(REPEAT "0" ${pad} zeros)
        list(APPEND sorted "${zeros}${n}|${src}")
    endforeach()
    list(SORT sorted)

    set(numbers)
    set(sources)
    foreach(entry IN LISTS sorted)
        string(REPLACE "|" ";" parts "${entry}")
        list(GET parts 0 key)
        list(GET parts 1 src)
        math(EXPR n "${key}")
        set(blob ${out_dir}/Level${n}.lb)
        add_custom_command(
            OUTPUT ${blob}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
            COMMAND $<TARGET_FILE:lbpack> pack ${src} ${blob}
            DEPENDS lbpack ${src} ${CMAKE_SOURCE_DIR}/assets/LevelBlobSettings.xml
                    ${CMAKE_SOURCE_DIR}/assets/GamePrefs.xml
            COMMENT "Packing level ${n}"
            VERBATIM)
        list(APPEND numbers ${n})
        list(APPEND blobs ${blob})
        list(APPEND sources ${src})
    endforeach()

    # Lists travel to the script with commas, since a semicolon would split the argument.
    string(REPLACE ";" "," number_arg "${numbers}")
    string(REPLACE ";" "," blob_arg "${blobs}")
    string(REPLACE ";" "," source_arg "${sources}")
    foreach(src IN LISTS ARG_SPECIAL)
        get_filename_component(name ${src} NAME)
        if(NOT name MATCHES "^Level([0-9]+)\\.xml$")
            message(FATAL_ERROR "bd_add_built_in_levels: ${src} is not named Level<number>.xml")
        endif()
    endforeach()
    string(REPLACE ";" "," special_arg "${ARG_SPECIAL}")
    set(cpp ${out_dir}/LevelBlobBuiltIns.cpp)
    add_custom_command(
        OUTPUT ${cpp}
        COMMAND ${CMAKE_COMMAND} -DOUT=${cpp} -DNUMBERS=${number_arg} -DBLOBS=${blob_arg} -DSOURCES=${source_arg}
                -DSPECIAL=${special_arg} -P ${embed_script}
        DEPENDS ${blobs} ${sources} ${ARG_SPECIAL} ${embed_script}
        COMMENT "Embedding ${target}"
        VERBATIM)
    add_library(${target} STATIC ${cpp})
    target_link_libraries(${target} PUBLIC game)
endfunction()
