list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AddLifeNum.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelObject_FireFromHole.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelObject_ShowRoad.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketDuelSFX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShadowAnimator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpellCastFX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteShadow.cpp
)
list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BaseLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Combo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KobkobLevel.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LogicEvent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LogicEvents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlayStats.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Rocket.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SFXManager.cpp
)
list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AvatarsDB.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseLevelPlayZone.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseLevelRewards.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BaseLevelServices.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LevelsDB.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StarsDB.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WinReward.cpp
)
list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Navedenie.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketAnimCtrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketButtonControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketButtonControlP2.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketCatcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketControl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketFilter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketLinks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketParams.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketPointer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketSwapBallsFX.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RotateRocket.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SlideRocket.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TweenNavedenie.cpp
)
