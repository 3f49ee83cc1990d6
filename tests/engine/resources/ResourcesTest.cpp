#include "engine/resources/Resources.h"
#include "bd/SourceDir.h"
#include "engine/resources/Prefetch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

namespace bd {
namespace {

namespace fs = std::filesystem;

TEST(Resources, AnInstalledGameFindsItsDataBesideItsExecutableElseTheSourceTreeIsUsed) {
    std::string dir = (fs::temp_directory_path() / "bd_install_XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const fs::path prefix(dir);
    fs::create_directories(prefix / "bin");
    const std::string exe = (prefix / "bin" / "beadline").string();
    const std::string sourceAssets = std::string(BD_SOURCE_DIR) + "/assets";

    // Not installed yet: nothing beside the executable.
    EXPECT_EQ(Resources::DefaultAssetsRoot(exe), sourceAssets);
    fs::create_directories(prefix / "share" / "beadline");
    EXPECT_EQ(Resources::DefaultAssetsRoot(exe), (prefix / "share" / "beadline").string());
    // A build's executable, and an unknown one, read the source tree.
    EXPECT_EQ(Resources::DefaultAssetsRoot(""), sourceAssets);
    fs::remove_all(prefix);
}

// A kind of resource only these tests register.
struct MadeThing {
    int value = 0;
};

TEST(Resources, AMakerRunsOnceWhenTheFirstOfItsPathsIsLoadedAndAFolderMakerStandsForItsFolder) {
    int runs = 0;
    auto maker = Resources::MakeMaker([&runs] {
        ++runs;
        Resources::Register("Made/Pair/A", std::make_shared<MadeThing>(MadeThing{1}));
        Resources::Register("Made/Pair/B", std::make_shared<MadeThing>(MadeThing{2}));
        Resources::Register("Made/Folder/X", std::make_shared<MadeThing>(MadeThing{3}));
    });
    Resources::RegisterMaker<MadeThing>("Made/Pair/A", maker);
    Resources::RegisterMaker<MadeThing>("Made/Pair/B", maker);
    Resources::RegisterMaker<MadeThing>("Made/Folder/", maker);
    EXPECT_TRUE(Resources::Has<MadeThing>("Made/Pair/B"));
    EXPECT_FALSE(Resources::Has<MadeThing>("Made/Pair/C"));
    EXPECT_EQ(runs, 0);
    ASSERT_NE(Resources::Load<MadeThing>("Made/Pair/B"), nullptr);
    EXPECT_EQ(Resources::Load<MadeThing>("Made/Pair/B")->value, 2);
    EXPECT_EQ(Resources::Load<MadeThing>("Made/Pair/A")->value, 1);
    EXPECT_EQ(Resources::Load<MadeThing>("Made/Folder/X")->value, 3);
    EXPECT_EQ(Resources::Load<MadeThing>("Made/Folder/Unknown"), nullptr);
    EXPECT_EQ(runs, 1);

    // A folder's maker runs for any path under it, and for LoadAll of the folder.
    int folderRuns = 0;
    Resources::RegisterMaker<MadeThing>(
        "Made/Lazy/", Resources::MakeMaker([&folderRuns] {
            ++folderRuns;
            Resources::Register("Made/Lazy/One", std::make_shared<MadeThing>());
            Resources::Register("Made/Lazy/Two", std::make_shared<MadeThing>());
        }));
    EXPECT_EQ(Resources::LoadAll<MadeThing>("Made/Lazy").size(), 2u);
    EXPECT_EQ(Resources::LoadAll<MadeThing>("Made/Lazy").size(), 2u);
    EXPECT_EQ(folderRuns, 1);

    // An item registered before its maker runs stays; the maker is not asked.
    Resources::Register("Made/Kept", std::make_shared<MadeThing>(MadeThing{7}));
    Resources::RegisterMaker<MadeThing>("Made/Kept", Resources::MakeMaker([] { ADD_FAILURE() << "made"; }));
    EXPECT_EQ(Resources::Load<MadeThing>("Made/Kept")->value, 7);
}

// A prepared maker of one MadeThing at `path` that notes the thread its heavy part ran on.
Prefetch::MakerPtr PreparedThing(const std::string& path, int value, std::atomic<int>& prepares,
                                 std::thread::id& where) {
    return Prefetch::Make([path, value, &prepares, &where]() -> Prefetch::Finish {
        ++prepares;
        where = std::this_thread::get_id();
        auto item = std::make_shared<MadeThing>(MadeThing{value});
        return [path, item] { Resources::Register(path, item); };
    });
}

TEST(Prefetch, APrefetchedMakerPreparesOnAWorkerThreadOnceAndTheLoadRegistersWhatItMade) {
    std::atomic<int> prepares{0};
    std::thread::id where;
    Prefetch::Register<MadeThing>("Made/Ahead/A", PreparedThing("Made/Ahead/A", 5, prepares, where));
    const int unprefetched = Prefetch::UnprefetchedLoads();
    EXPECT_TRUE(Prefetch::Start<MadeThing>("Made/Ahead/A"));
    // Running already: a second ask starts nothing.
    EXPECT_FALSE(Prefetch::Start<MadeThing>("Made/Ahead/A"));
    Prefetch::WaitAll();
    EXPECT_EQ(prepares, 1);
    EXPECT_NE(where, std::this_thread::get_id());
    // Registered only by the load, on the main thread.
    ASSERT_NE(Resources::Load<MadeThing>("Made/Ahead/A"), nullptr);
    EXPECT_EQ(Resources::Load<MadeThing>("Made/Ahead/A")->value, 5);
    EXPECT_EQ(prepares, 1);
    EXPECT_EQ(Prefetch::UnprefetchedLoads(), unprefetched);
    EXPECT_FALSE(Prefetch::Start<MadeThing>("Made/Ahead/A"));

    // Not prefetched: the load prepares on the main thread, and is counted.
    Prefetch::Register<MadeThing>("Made/Ahead/B", PreparedThing("Made/Ahead/B", 6, prepares, where));
    EXPECT_EQ(Resources::Load<MadeThing>("Made/Ahead/B")->value, 6);
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_EQ(Prefetch::UnprefetchedLoads(), unprefetched + 1);

    // Nothing to start for an unknown path or a maker in one part.
    EXPECT_FALSE(Prefetch::Start<MadeThing>("Made/Ahead/Unknown"));
    Resources::RegisterMaker<MadeThing>(
        "Made/Ahead/Plain",
        Resources::MakeMaker([] { Resources::Register("Made/Ahead/Plain", std::make_shared<MadeThing>()); }));
    EXPECT_FALSE(Prefetch::Start<MadeThing>("Made/Ahead/Plain"));
}

TEST(Prefetch, APrefetchThatKeepsNothingLeavesTheLoadToPrepareAgain) {
    std::atomic<int> prepares{0};
    std::thread::id where;
    Prefetch::Register<MadeThing>("Made/Warm/A", PreparedThing("Made/Warm/A", 8, prepares, where));
    EXPECT_TRUE(Prefetch::Start<MadeThing>("Made/Warm/A", false));
    Prefetch::WaitAll();
    EXPECT_EQ(prepares, 1);
    EXPECT_EQ(Resources::Load<MadeThing>("Made/Warm/A")->value, 8);
    EXPECT_EQ(prepares, 2);
    EXPECT_EQ(where, std::this_thread::get_id());
}

TEST(Prefetch, AFailureOfAPrefetchedMakerReachesTheLoadOnTheMainThread) {
    Prefetch::Register<MadeThing>(
        "Made/Broken", Prefetch::Make([]() -> Prefetch::Finish { throw std::runtime_error("cannot draw"); }));
    EXPECT_TRUE(Prefetch::Start<MadeThing>("Made/Broken"));
    EXPECT_THROW(Resources::Load<MadeThing>("Made/Broken"), std::runtime_error);
    // The maker has run: it is not tried again.
    EXPECT_EQ(Resources::Load<MadeThing>("Made/Broken"), nullptr);
}

} // namespace
} // namespace bd
