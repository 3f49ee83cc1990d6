list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GameManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GamePrefs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundManager.cpp
)
