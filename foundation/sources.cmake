list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BuildData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BundleVerCode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GamePrefs.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LangData.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LangTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LangsFilter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelNumbering.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocDB.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocData.cpp
)
