list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AnalyticManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BannersManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LifeMoneyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/miniVTSDKmanagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileCrashTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileStartUpTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PushManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StorePurchasesTest.cpp
)
