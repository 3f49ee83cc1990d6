list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BuildDataTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DebugOverlaysTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EditionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GUIWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TestComponentsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ENUMTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExtensionMethodsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GamePrefsAssetTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GamePrefsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Gui_LegendsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InstanceAssetTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InstanceComponentTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IsoMathTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JoyManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JoyMapScrollerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JoyMapSelectLevelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelNumberingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalizedLabelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocDBTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MonoSingletonTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PredictableRndTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RealTimerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SingletonPrefabTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SingletonTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteExtensionAnimationTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteExtensionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StringExtensionsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UtilsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/XMLSerializatorTest.cpp
)
list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/InputManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundDBTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundRepeatTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VideoModeSupportTest.cpp
)
list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BootTest.cpp
)
list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/EditionSwitchesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameManagerEconomyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameManagerFrameTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameManagerServicesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameManagerStartUpTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoadingProgressTest.cpp
)
list(APPEND GAME_TEST_SOURCES ${CMAKE_CURRENT_LIST_DIR}/TemplateSetSwitcherTest.cpp)
