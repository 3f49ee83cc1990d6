list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BroadPhaseTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ContactTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HelloPhysicsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OverlapTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PhysicsLayersTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PointerEventsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RigidbodyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SphereCastTest.cpp
)
