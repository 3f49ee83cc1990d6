list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GotoMapPoint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_SelectLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_SelectLevelOverlay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_SelectLevelProgress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlockIcon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelMapIcon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelPoint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelPointOverFx.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ManyRavenOnOff.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapAvatarChange.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapFone.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RavenSpawnerOnMap.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketLPExtension.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpecialLevels.cpp
)
