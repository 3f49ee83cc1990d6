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
