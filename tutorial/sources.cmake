list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ComicsShot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ComicsShower.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DialogShower.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FadeOverrides.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IntroEffects.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IntroOutroSequences.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TutorialBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TutorialTooltip.cpp
)
