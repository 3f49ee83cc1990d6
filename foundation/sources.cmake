list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ExtensionMethods.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GamePrefs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IsoMath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PredictableRnd.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RealTimer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StringExtensions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Utils.cpp
    ${CMAKE_CURRENT_LIST_DIR}/XMLSerializator.cpp
)
list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DialogDB.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InputManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JoyManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RandomChangeMusic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundButton.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundDB.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VideoModeSupport.cpp
)
