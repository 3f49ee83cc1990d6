set(ROAD_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Ball.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallCollider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallGenerator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallKillTrigger.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallReflector.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallSet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BallsPool.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Bonus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Bonus_Coin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Bonus_RadiusExplode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Bonus_TimerBomb.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Crossroad.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Edge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Graph.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphPathSplineProxy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Layer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MagnetedBall.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Node.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathPoint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlainRoadPiece.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RoadGraph.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Spline.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplinePath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplinePathProxy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Train.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainManager.cpp
    ${CMAKE_CURRENT_LIST_DIR}/UnCollide.cpp
)
# Road numbers must come out the same on every machine: no fused multiply-adds.
set_source_files_properties(${ROAD_SOURCES} PROPERTIES COMPILE_OPTIONS -ffp-contract=off)
list(APPEND GAME_SOURCES ${ROAD_SOURCES})
set(ROAD_TRAIN_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Railroad.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpawnBall.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainDriver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainDriverKeepCenter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainDriverMoving.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainDriverZ.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainEngine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainEnvironment.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TrainSpawnParams.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Wagon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WagonList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WagonSpawner.cpp
)
# Chain motion must come out the same on every machine too.
set_source_files_properties(${ROAD_TRAIN_SOURCES} PROPERTIES COMPILE_OPTIONS -ffp-contract=off)
list(APPEND GAME_SOURCES ${ROAD_TRAIN_SOURCES})
set(ROAD_MESH_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PathMeshGenerator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathMeshGeneratorParams.cpp
)
set_source_files_properties(${ROAD_MESH_SOURCES} PROPERTIES COMPILE_OPTIONS -ffp-contract=off)
list(APPEND GAME_SOURCES ${ROAD_MESH_SOURCES})
set(ROAD_MANAGER_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BonusSpawner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CoinsCollapseSpawner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CollapseSpawner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CustomSpawnParams.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FinalShotCoinSpawner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NCAddShotSpawner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NCCoinSpawner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NestedCollapseSpawner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NestedCollapseWatcher.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PredictableRandomSpawnParams.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpawnerBase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpawnersList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpawnManager.cpp
)
# Spawning and chain bookkeeping take part in the chain's numbers as well.
set_source_files_properties(${ROAD_MANAGER_SOURCES} PROPERTIES COMPILE_OPTIONS -ffp-contract=off)
list(APPEND GAME_SOURCES ${ROAD_MANAGER_SOURCES})
