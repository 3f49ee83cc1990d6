list(APPEND ENGINE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Input.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InputAxis.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyCode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordingInputBackend.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Utf8.cpp
)
