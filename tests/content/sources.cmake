list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AchievementTemplatesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ArtTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ArtTestSceneTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MadeCacheTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CandlesSectionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelCharactersTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EveryLevelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameSkinTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JoyTemplatesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelPrefetchTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelSceneSectionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ResultTemplatesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopWindowTemplatesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WindowLayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpecialLevelSourceTest.cpp
)
