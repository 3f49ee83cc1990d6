list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Avatars.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CommandProcessor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Connector.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EnemyInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FBHelper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_AddPrize.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_ServerConnection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Letter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelProcessor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoginManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetReplay.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetworkDuel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PriceProcessor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RequestObject.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WireReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_NetWindow.cpp
)
