list(APPEND ENGINE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SdlInputBackend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlVirtualPad.cpp
)
