list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MusicLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SfxLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Sounds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Synth.cpp
)
