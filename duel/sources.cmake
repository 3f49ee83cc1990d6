list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AIBonuses.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AvatarIcon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ChatControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelComponent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelEnemyRocketSlide.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelSystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_DuelPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpellInstance.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StepProgress.cpp
)
