list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AchievementTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallVisual.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Boot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameManagerTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameSkin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JoyTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LifeMoneyTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadingScreenTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResultTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OptionsTemplates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplateArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SideScreenTemplates.cpp
)
