list(APPEND GAME_TEST_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AccountSyncTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AvatarChooserTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AvatarDownloadTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../engine/http/TestHttpServer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConnectionWaiterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ConnectorTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ContentChainTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DispatcherTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FriendsWindowsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameServicesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InternetWatcherTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LetterWindowsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LoginWindowsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MainThreadStepsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetListWindowsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetDuelWindowsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetLobbyWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetMainWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetPlatesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetServicesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetworkDuelRatingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetworkDuelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReceiveTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordsPanelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RepliesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SocialLoginTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/WireTest.cpp
)
# The suites of these tests carry the ctest label "net" (tests/CMakeLists.txt).
list(APPEND NET_TEST_SUITES NetConnector NetDuel NetMainWindow NetPlates NetRating NetLives NetConnectorLauncher NetMainThread NetServicesTest NetReceive NetWire NetRecords
     NetWaiter NetInternetWatcher NetDispatcher NetParseLevelKey NetReplies NetLetters NetLobbyReply NetContent
     NetAvatars NetAvatarChooser NetLocalMPWindow NetSocialLogin NetRecordsPanel NetAccountSync
     NetLoginWindows NetGameServices
     NetGiftInbox NetHelpInbox NetKeysWindow NetPrizeWindow NetFriendsWindows
     NetGamersWindow NetLevelsWindow NetLevelButton
     NetDuelWindows
     NetLobbyWindow)
