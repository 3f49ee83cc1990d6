list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/GUIControlTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GUIToolControlsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GUIGroupTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GUILayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GUIPassTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GUIPictureTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GUIPresenterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GUIScrollViewTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GUIStyleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GUITextFieldTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GUIWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlFontBackendTest.cpp
)
