list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EditGameParams.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameEditor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameEditorPages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameEditorWindow.cpp
)
