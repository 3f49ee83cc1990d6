list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BotPersonalities.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelContent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelPanelArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpgradesTemplates.cpp
)
