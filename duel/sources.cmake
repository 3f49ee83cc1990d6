list(APPEND GAME_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AttackSpellVizualization.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BattleAnimations.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BattleAnimationsEnemy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BattleAnimationsPlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelComponent.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelComponentSpells.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelSpellIcon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DuelSystem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RocketSpellVisualization.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SearchHeads.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShootCounterRocket.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Spell.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpellInstance.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StepProgress.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StepProgressBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StepProgressEnemy.cpp
)
