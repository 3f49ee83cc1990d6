list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AchievementManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProfileTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopDBTest.cpp
)
