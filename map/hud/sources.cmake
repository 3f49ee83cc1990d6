list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BallRows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BonusPlanka.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BonusSpriteButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CatchCoinsMessage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameButtonsArray.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_ShowNewAchieves.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MoneyPanel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StarsProgress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WheelController.cpp
)
