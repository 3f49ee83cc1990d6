list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CameraTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DebugDrawTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GraphicsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImageCodecTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ParticleSystemTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneRendererTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlSoftBlendTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShaderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteTextTest.cpp
)
