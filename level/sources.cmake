list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BaseLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Combo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KobkobLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LogicEvent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LogicEvents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStats.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Rocket.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SFXManager.cpp
)
list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AvatarsDB.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseLevelPlayZone.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseLevelRewards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseLevelServices.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelsDB.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StarsDB.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WinReward.cpp
)
