list(APPEND ENGINE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BoxCollider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BroadPhase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Collider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ContactTracker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Narrowphase.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Physics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhysicsLayers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhysicsTypes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhysicsWorld.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PointerEvents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Rigidbody.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SphereCollider.cpp
)
