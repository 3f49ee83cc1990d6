list(APPEND ENGINE_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Base64Test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BigEndianTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LittleEndianTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LzfTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScrambleTest.cpp
)
