list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CandlesTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClassicLevelScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBoot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelFxTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelSceneSection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelScenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelSource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelStarter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MelodyScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlaneScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RoadBand.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RouletteTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpecialLevelScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpecialLevelSection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpecialLevelSource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimedCaption.cpp
)
