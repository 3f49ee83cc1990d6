list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ConnectionWaiterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConnectorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DispatcherTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InternetWatcherTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetServicesTest.cpp
)
