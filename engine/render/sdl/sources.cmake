list(APPEND ENGINE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SdlImageCodec.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlLayerCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlRenderDevice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlScaleCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlSoftBlend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlStillStart.cpp
)
