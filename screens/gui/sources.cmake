list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AspectKeeper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GuiExLabel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GuiIcon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GuiScroller.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextStyle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TiledTextureRect.cpp
)
