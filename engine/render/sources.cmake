list(APPEND ENGINE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Camera.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Graphics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImageCodec.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Material.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Mesh.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MeshRenderer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordingRenderDevice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RenderContext.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Renderer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneRenderer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Sprite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpriteAtlas.cpp
)
