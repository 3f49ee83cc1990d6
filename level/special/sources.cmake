list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BeetleBrain.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BeetleSpawner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Candle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CandleCircleController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CandleLevel2.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CandleLight.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CandlesLevelRocket.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CircleController.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CircleController2.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CircleLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CircleSensor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CircleStopper.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RotatorAlpha.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WispAI.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WispSpawner.cpp
)
