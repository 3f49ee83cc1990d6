list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlob.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlobFormat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlobLoader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlobSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlobValidator.cpp
)
