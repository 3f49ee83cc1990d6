list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/HostStateTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetStatesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OptionsStatesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayLevelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SelectLevelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SocialStatesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopStatesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartScreensTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StartUpServicesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/State_LevelResultTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StatesTest.cpp
)
