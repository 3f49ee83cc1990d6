list(APPEND ENGINE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/MixerLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlAudioDevice.cpp
)
