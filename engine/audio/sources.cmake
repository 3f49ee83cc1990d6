list(APPEND ENGINE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Audio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioListener.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AudioSource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordingAudioDevice.cpp
)
