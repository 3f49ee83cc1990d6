list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BotPersonalities.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CharacterArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CharacterPuppet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DieHeartTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelCharacters.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelContent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelPanelArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LauncherFollower.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetDuelExtras.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UpgradesTemplates.cpp
)
