list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BaseState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HostState.cpp
    ${CMAKE_CURRENT_LIST_DIR}/State_AsyncLoadScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/State_LevelResult.cpp
    ${CMAKE_CURRENT_LIST_DIR}/State_PlayLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/State_SaveProgress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/State_SelectLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/State_Upgrades.cpp
    ${CMAKE_CURRENT_LIST_DIR}/State_WaitGO.cpp
    ${CMAKE_CURRENT_LIST_DIR}/States.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StatesStarter.cpp
)
