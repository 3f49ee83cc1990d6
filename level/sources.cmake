list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BaseLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Combo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KobkobLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlob.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlobFormat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlobLoader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlobSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlobValidator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LogicEvent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LogicEvents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStats.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Rocket.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SFXManager.cpp
)
