set(ROAD_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BallInfo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Crossroad.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Edge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Graph.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphPathSplineProxy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Layer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Node.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathPoint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlainRoadPiece.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RoadGraph.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Spline.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplinePath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SplinePathProxy.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Train.cpp
)
# Road numbers must come out the same on every machine: no fused multiply-adds.
set_source_files_properties(${ROAD_SOURCES} PROPERTIES COMPILE_OPTIONS -ffp-contract=off)
list(APPEND GAME_SOURCES ${ROAD_SOURCES})
set(ROAD_MESH_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PathMeshGenerator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PathMeshGeneratorParams.cpp
)
set_source_files_properties(${ROAD_MESH_SOURCES} PROPERTIES COMPILE_OPTIONS -ffp-contract=off)
list(APPEND GAME_SOURCES ${ROAD_MESH_SOURCES})
