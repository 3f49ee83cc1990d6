list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BeetleSpawner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CandleCircleController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CircleController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CircleLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CircleSensor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CircleStopper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Kletka.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MelodyCrystal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MelodyLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MelodySymbol.cpp
)
