list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AchievementArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Art.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AvatarArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ArtTestScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BonusIconArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FieldArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FitCameraToField.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GuiArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IconArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JoyArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Painter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RollingBall.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WaterArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WidgetArt.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MapArt.cpp
)
