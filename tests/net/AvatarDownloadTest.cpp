/*
 * Downloads avatar pictures from a loopback server inside the test and checks which answers reach
 * the place waiting for them. A test registers routes, starts downloads through RequestObject,
 * steps engine frames until Http has nothing left, then looks at the textures and at how often the
 * server was asked. The places filled are slots in a vector, the player's own picture, the
 * opponent's picture and the map's list of friends. The base address, limits and time-out are
 * static members of RequestObject, so the fixture sets them anew before each test.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/http/Http.h"
#include "engine/render/ImageCodec.h"
#include "net/Connector.h"
#include "net/FBHelper.h"
#include "net/RequestObject.h"
#include "profile/Profile.h"
#include "screens/states/States.h"
#include "tests/engine/http/TestHttpServer.h"
#include "tests/net/NetFixture.h"
#include "tests/support/NetReset.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace bd {
namespace {

// Frames of 1/60 s, whether or not a quit was asked for.
void Frames(int n) {
    for (int i = 0; i < n; ++i)
        Engine::StepFrame(1.0f / 60);
}

using test::TestHttpServer;

Image Picture(int w, int h, bool noise) {
    Image img(w, h, 0);
    // The fixed seed makes the same noise on each run. Noise hardly compresses, so the PNG keeps a
    // sizeable body to cut in half. Without noise v is 200 and each pixel is 0xff5a37c8, as 255 -
    // 200 is 0x37.
    uint32_t seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            // Takes bits 16 to 23, because the low bits of such a generator repeat after a short
            // cycle.
            const uint8_t v = noise ? static_cast<uint8_t>(seed >> 16) : 200;
            img.at(x, y) = 0xff5a0000u | (static_cast<uint32_t>(255 - v) << 8) | v;
        }
    return img;
}

std::string PngBytes(const Image& img) {
    // The picture goes through a file because SavePng writes to a path. The stream is declared
    // after the directory and so is closed before the directory object is destroyed.
    test::TempDir dir;
    const std::string path = dir.path.string() + "/p.png";
    EXPECT_TRUE(SavePng(img, path));
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A 16 x 16 JPEG of one colour.
const unsigned char kJpeg[] = {
    0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00,
    0x01, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x10, 0x0b, 0x0c, 0x0e, 0x0c, 0x0a, 0x10, 0x0e, 0x0d,
    0x0e, 0x12, 0x11, 0x10, 0x13, 0x18, 0x28, 0x1a, 0x18, 0x16, 0x16, 0x18, 0x31, 0x23, 0x25, 0x1d, 0x28,
    0x3a, 0x33, 0x3d, 0x3c, 0x39, 0x33, 0x38, 0x37, 0x40, 0x48, 0x5c, 0x4e, 0x40, 0x44, 0x57, 0x45, 0x37,
    0x38, 0x50, 0x6d, 0x51, 0x57, 0x5f, 0x62, 0x67, 0x68, 0x67, 0x3e, 0x4d, 0x71, 0x79, 0x70, 0x64, 0x78,
    0x5c, 0x65, 0x67, 0x63, 0xff, 0xdb, 0x00, 0x43, 0x01, 0x11, 0x12, 0x12, 0x18, 0x15, 0x18, 0x2f, 0x1a,
    0x1a, 0x2f, 0x63, 0x42, 0x38, 0x42, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63,
    0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63,
    0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63,
    0x63, 0x63, 0x63, 0x63, 0x63, 0xff, 0xc0, 0x00, 0x11, 0x08, 0x00, 0x10, 0x00, 0x10, 0x03, 0x01, 0x22,
    0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xff, 0xc4, 0x00, 0x1f, 0x00, 0x00, 0x01, 0x05, 0x01, 0x01,
    0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05,
    0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0xff, 0xc4, 0x00, 0xb5, 0x10, 0x00, 0x02, 0x01, 0x03, 0x03, 0x02,
    0x04, 0x03, 0x05, 0x05, 0x04, 0x04, 0x00, 0x00, 0x01, 0x7d, 0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05,
    0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08,
    0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17,
    0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43,
    0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64,
    0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85,
    0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4,
    0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1,
    0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8,
    0xf9, 0xfa, 0xff, 0xc4, 0x00, 0x1f, 0x01, 0x00, 0x03, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01,
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a,
    0x0b, 0xff, 0xc4, 0x00, 0xb5, 0x11, 0x00, 0x02, 0x01, 0x02, 0x04, 0x04, 0x03, 0x04, 0x07, 0x05, 0x04,
    0x04, 0x00, 0x01, 0x02, 0x77, 0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41,
    0x51, 0x07, 0x61, 0x71, 0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23,
    0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19,
    0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47,
    0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68,
    0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88,
    0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7,
    0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6,
    0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5,
    0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa, 0xff, 0xda, 0x00,
    0x0c, 0x03, 0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3f, 0x00, 0xa7, 0x45, 0x14, 0x57, 0xb2, 0x79,
    0x27, 0xff, 0xd9};

// The dispatcher object alone, its pictures' host a loopback server of the test.
class NetAvatars : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // A proxy named in the environment must not take the loopback requests. Both spellings are
        // set, since HTTP clients differ in which one they read.
        setenv("no_proxy", "127.0.0.1", 1);
        setenv("NO_PROXY", "127.0.0.1", 1);
        test::ResetNetworkGame();
        savedDefault = RequestObject::avatarDefault;
        RequestObject::avatarDefault = std::make_shared<Texture>("avatarDefault", Image(4, 4, 0));
        FBHelper::avatar.reset();
        png = PngBytes(Picture(32, 32, true));
        // The length is given because the JPEG holds zero bytes, at which a plain C string would
        // end.
        const std::string jpeg(reinterpret_cast<const char*>(kJpeg), sizeof kJpeg),
            gif = "GIF89a\x01\x00\x01\x00\x00\x00\x00;";
        const std::string wide = PngBytes(Picture(80, 8, false));
        Serve("/png", 200, "image/png", png);
        Serve("/jpeg", 200, "image/jpeg", jpeg);
        Serve("/spaced", 200, " image/png ", png, "content-type");
        Serve("/gif", 200, "image/gif", gif);
        // The body is a good PNG, so the status alone is the reason to refuse it.
        Serve("/missing", 404, "image/png", png);
        Serve("/wide", 200, "image/png", wide);
        Serve("/damaged", 200, "image/png", png.substr(0, png.size() / 2));
        // Waits in steps of 5 ms and gives up early when the server is stopping, so a test need
        // not sit out the delay at its end. `slowMs` is read when the request comes in, which lets
        // a test change it after SetUp.
        server.Route("/slow", [this](int fd, const TestHttpServer& s) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(slowMs);
            while (!s.stopping() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            TestHttpServer::Reply(fd, 200, "OK", png, {{"Content-Type", "image/png"}});
        });
        RequestObject::FB_URL = server.Url("/fb/");
        // Longer than the 1500 ms of the slow route, so that route is answered in time unless a
        // test shortens the limit.
        RequestObject::avatarHttp.timeoutMs = 2000;
        // The 32 x 32 picture fits within 64 x 64, while the 80 x 8 one is too wide although it
        // has fewer pixels.
        RequestObject::avatarLimits = ImageLimits{64, 64, size_t(1) << 20};
        req = GameObject::Create("RequestObject")->AddComponent<RequestObject>();
        ASSERT_EQ(RequestObject::instance, req);
        // The picture requests depend on the profile's network: with STEAM the own picture is not
        // asked for at all.
        Profile::current->socialType = SOCIAL_TYPE::FB;
    }
    void TearDown() override {
        // Comes first, so that downloads are shut down before the pictures and the shared state
        // they write to are reset.
        Http::Shutdown();
        FBHelper::avatar.reset();
        test::ResetNetworkGame();
        RequestObject::avatarDefault = savedDefault;
        NetTest::TearDown();
    }
    void Serve(const std::string& path, int status, const std::string& type, const std::string& body,
               const std::string& header = "Content-Type") {
        // The handler runs long after this call has returned, so it copies the arguments. Serving
        // a path a second time gives it a new answer, which the test of the own picture uses.
        server.Route(path, [=](int fd, const TestHttpServer&) {
            TestHttpServer::Reply(fd, status, status == 200 ? "OK" : "Not Found", body, {{header, type}});
        });
    }
    // Steps frames until `done` holds, for at most `seconds` of wall time.
    static bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the first step, so no frame runs if it already holds. The
        // short sleep leaves the server and the transfers time to work between frames.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Engine::StepFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Frames until no download runs: the 0.5 s start and every request answered.
    static void Settle() {
        // 40 frames are about 0.67 s of game time, past the 0.5 s start. Without them no request
        // would have been made yet, the wait below would end at once and a test would check too
        // early.
        Frames(40);
        // An answer can have arrived without having been handed over, so both counts must be zero.
        // The three frames after it let the receivers finish.
        StepUntil([] { return Http::Pending() == 0 && Http::Arrived() == 0; });
        Frames(3);
    }

    RequestObject* req = nullptr;
    TexturePtr savedDefault;
    std::string png;
    int slowMs = 1500;
    // Last, so it is stopped first: its handlers read the members above.
    TestHttpServer server;
};

TEST_F(NetAvatars, OnlyAWholePngOrJpegWithinTheLimitsFillsTheSlot) {
    struct Case {
        const char* name;
        std::string url;
        bool filled;
        size_t bodyCap = size_t(1) << 20;
        int timeoutMs = 2000;
    };
    // This name leads to the same server but is not the host of the base address. A request by
    // mistake would therefore be counted under /png, where two are expected: the plain case and
    // the one over the body cap.
    const std::string other = "http://localhost:" + std::to_string(server.Port()) + "/png";
    const std::vector<Case> cases = {
        {"png", server.Url("/png"), true},
        {"jpeg", server.Url("/jpeg"), true},
        {"type in spaces, lower-case header name", server.Url("/spaced"), true},
        {"gif", server.Url("/gif"), false},
        {"404 with a picture", server.Url("/missing"), false},
        {"body over the cap", server.Url("/png"), false, png.size() / 2},
        {"picture over the pixel cap", server.Url("/wide"), false},
        {"damaged picture", server.Url("/damaged"), false},
        {"answer past the time-out", server.Url("/slow"), false, size_t(1) << 20, 300},
        {"host outside the picture hosts", other, false},
        {"not http", "file:///etc/passwd", false},
        {"user part before the host", "http://evil@127.0.0.1:" + std::to_string(server.Port()) + "/png",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestObject::avatarHttp.maxBodyBytes = c.bodyCap;
        RequestObject::avatarHttp.timeoutMs = c.timeoutMs;
        std::vector<TexturePtr> slots(2, RequestObject::avatarDefault);
        RequestObject::LoadAvatarsByUrl(c.url, RequestObject::ArrayOf(slots, Ref<Object>(req)), 1);
        Settle();
        EXPECT_EQ(slots[0], RequestObject::avatarDefault);
        if (c.filled) {
            ASSERT_TRUE(slots[1]);
            EXPECT_NE(slots[1], RequestObject::avatarDefault);
            EXPECT_GT(slots[1]->width(), 0);
        } else {
            EXPECT_EQ(slots[1], RequestObject::avatarDefault);
        }
    }
    // Nothing went to the other host's address.
    EXPECT_EQ(server.Served("/png"), 2);
}

TEST_F(NetAvatars, TheFirstValidPictureOfASlotStaysAndAPictureSetMeanwhileWins) {
    // Long enough for /png to be answered first, yet far below the time-out. The slow answer is
    // thus a valid picture that comes second and finds the slot taken.
    slowMs = 400;
    std::vector<TexturePtr> slots(1);
    const auto array = RequestObject::ArrayOf(slots, Ref<Object>(req));
    RequestObject::LoadAvatarsByUrl(server.Url("/png"), array, 0);
    RequestObject::LoadAvatarsByUrl(server.Url("/slow"), array, 0);
    Settle();
    ASSERT_TRUE(slots[0]);
    EXPECT_EQ(slots[0]->name, "Avatar:" + server.Url("/png"));
    EXPECT_EQ(server.Served("/slow"), 1);
    const TexturePtr first = slots[0];
    // A slot holding a picture starts nothing.
    RequestObject::LoadAvatarsByUrl(server.Url("/jpeg"), array, 0);
    Settle();
    EXPECT_EQ(slots[0], first);
    EXPECT_EQ(server.Served("/jpeg"), 0);

    // A picture put into the slot while the download runs is kept.
    std::vector<TexturePtr> other(1);
    // The download is started while the slot is empty, and the other picture is put in before a
    // frame has run, so the answer has to check the slot again.
    RequestObject::LoadAvatarsByUrl(server.Url("/png"), RequestObject::ArrayOf(other, Ref<Object>(req)), 0);
    auto mine = std::make_shared<Texture>("mine", Image(2, 2, 0));
    other[0] = mine;
    Settle();
    EXPECT_EQ(other[0], mine);
}

TEST_F(NetAvatars, AFriendsPictureAddressIsBuiltFromTheEncodedIdAndMayBecomeThePlayersOwn) {
    // The id "a b/?" is percent-encoded: the space becomes %20, the slash %2F and the question
    // mark %3F. Unencoded, the last two would split the path and begin the query.
    const std::string path = "/fb/a%20b%2F%3F/picture?width=180&height=180";
    Serve(path, 200, "image/png", png);
    std::vector<TexturePtr> slots(1);
    RequestObject::LoadAvatars("a b/?", RequestObject::ArrayOf(slots, Ref<Object>(req)), 0, true);
    Settle();
    EXPECT_EQ(server.Served(path), 1);
    ASSERT_TRUE(slots[0]);
    EXPECT_EQ(FBHelper::avatar, slots[0]);

    // With no base address nothing is asked for.
    RequestObject::FB_URL.clear();
    std::vector<TexturePtr> empty(1);
    RequestObject::LoadAvatars("a b/?", RequestObject::ArrayOf(empty, Ref<Object>(req)), 0);
    Settle();
    EXPECT_EQ(server.Served(path), 1);
    EXPECT_FALSE(empty[0]);
}

TEST_F(NetAvatars, TheOwnPictureIsFetchedOnceAndAFailureLeavesItMissing) {
    const std::string path = "/fb/42/picture?width=180&height=180";
    Serve(path, 200, "image/png", png);
    req->LoadAvatar("42", true);
    Settle();
    ASSERT_TRUE(FBHelper::avatar);
    const TexturePtr own = FBHelper::avatar;
    // The picture is already there, so this call asks for nothing and the count stays at 1.
    req->LoadAvatar("42", true);
    Settle();
    EXPECT_EQ(server.Served(path), 1);
    EXPECT_EQ(FBHelper::avatar, own);

    FBHelper::avatar.reset();
    // The request is made again because the picture was cleared, and the count goes on to 2. A GIF
    // is refused, so the picture stays missing.
    Serve(path, 200, "image/gif", "GIF89a");
    req->LoadAvatar("42", true);
    Settle();
    EXPECT_EQ(server.Served(path), 2);
    EXPECT_FALSE(FBHelper::avatar);

    // A desktop-store profile asks for nothing.
    Profile::current->socialType = SOCIAL_TYPE::STEAM;
    // The picture is still missing here, so the profile's network is the one reason for not
    // asking.
    req->LoadAvatar("42", true);
    Settle();
    EXPECT_EQ(server.Served(path), 2);
}

TEST_F(NetAvatars, TheOpponentsPictureEndsByTellingTheLobbyUnlessItPlaysFromTheDesktopStore) {
    Connector* c = Connector::instance();
    c->enemySocialType = SOCIAL_TYPE::VK;
    c->enemyPhotoUrl = server.Url("/jpeg");
    // Starts the download through the flag, which is picked up in a frame, while the later cases
    // call LoadAvatar directly.
    RequestObject::loadEnemyAvatar = true;
    Engine::StepFrame();
    Settle();
    ASSERT_TRUE(FBHelper::instance()->enemyAvatar);
    EXPECT_TRUE(States::net_create_game.updateEnemy);
    EXPECT_TRUE(States::net_main.loadEnemyAvatar);

    // A refused answer, or an address outside the picture hosts, clears the old picture.
    for (const std::string& url : {server.Url("/gif"), std::string("http://example.com/p.png")}) {
        SCOPED_TRACE(url);
        // Both flags are lowered for each address, so seeing them raised proves that the lobby is
        // told after a failure too, not just after a picture.
        States::net_create_game.updateEnemy = false;
        States::net_main.loadEnemyAvatar = false;
        FBHelper::instance()->enemyAvatar = std::make_shared<Texture>("old", Image(2, 2, 0));
        c->enemyPhotoUrl = url;
        // The id is empty because the opponent's picture comes from the address in the connector;
        // false selects the opponent rather than the player.
        req->LoadAvatar("", false);
        Settle();
        EXPECT_FALSE(FBHelper::instance()->enemyAvatar);
        EXPECT_TRUE(States::net_create_game.updateEnemy);
        EXPECT_TRUE(States::net_main.loadEnemyAvatar);
    }

    States::net_create_game.updateEnemy = false;
    States::net_main.loadEnemyAvatar = false;
    c->enemySocialType = SOCIAL_TYPE::STEAM;
    // A good picture address, so that only the opponent's network can explain why nothing is
    // fetched and neither flag is raised.
    c->enemyPhotoUrl = server.Url("/png");
    req->LoadAvatar("7", false);
    Settle();
    EXPECT_EQ(server.Served("/png"), 0);
    EXPECT_FALSE(States::net_create_game.updateEnemy);
    EXPECT_FALSE(States::net_main.loadEnemyAvatar);
}

TEST_F(NetAvatars, TheMapsFriendsGetTheirMissingPictures) {
    Serve("/fb/1/picture?width=180&height=180", 200, "image/png", png);
    Serve("/fb/2/picture?width=180&height=180", 200, "image/png", png);
    State_SelectLevel& map = States::select_level;
    map.users.emplace();
    map.users->push_back(std::make_shared<EnemyInfo>("1", "One", 0, 0));
    map.users->push_back(std::make_shared<EnemyInfo>("2", "Two", 0, 0));
    auto kept = std::make_shared<Texture>("kept", Image(2, 2, 0));
    map.avatars.emplace(std::vector<TexturePtr>{RequestObject::avatarDefault, kept});
    RequestObject::UpdateAvatars(0, 0);
    Settle();
    ASSERT_TRUE((*map.avatars)[0]);
    EXPECT_EQ((*map.avatars)[0]->width(), 32);
    EXPECT_EQ((*map.avatars)[1], kept);
    EXPECT_EQ(server.Served("/fb/2/picture?width=180&height=180"), 0);

    // The map's pictures gone before the answer: nothing is written.
    (*map.avatars)[0] = RequestObject::avatarDefault;
    RequestObject::UpdateAvatars(0, 0);
    // Done before a frame has run, so the download ends with no list to write to and must not
    // bring one back.
    map.avatars.reset();
    Settle();
    EXPECT_FALSE(map.avatars);
    // The map state outlives the test, so its friends are cleared for the tests that follow.
    map.users.reset();
}

} // namespace
} // namespace bd
