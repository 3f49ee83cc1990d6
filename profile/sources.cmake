list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AnalyticManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BannersManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BonusNames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ByteStream.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FileTime.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GUI_AskVideoBanner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_ShowVideoConfirm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LifeMoney.cpp
    ${CMAKE_CURRENT_LIST_DIR}/miniVTSDKmanager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PrizeFlyUp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Profile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileManagerCodecs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PushData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PushManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StorePurchases.cpp
)
