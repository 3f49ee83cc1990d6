list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FoneLayerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FoneToTextureTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KobkobLevelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelEffectsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelGizmosTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelObjectsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VisualEffectsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WaterZoneTest.cpp
)
list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ComboTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlobApplyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlobFormatTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlobLoaderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlobSamples.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlobTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelBlobValidatorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LogicEventsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStatsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SFXManagerTest.cpp
)
list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LauncherFixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LauncherPartsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketControlTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketPointerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketTest.cpp
)
list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AvatarsDBTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelsDBTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StarsDBTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WinRewardTest.cpp
)
list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BaseLevelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelCoinsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayZoneTest.cpp
)
list(APPEND GAME_TEST_SOURCES ${CMAKE_CURRENT_LIST_DIR}/LevelSourcesTest.cpp)
