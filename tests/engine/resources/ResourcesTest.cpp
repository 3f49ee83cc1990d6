#include "engine/resources/Resources.h"
#include "bd/SourceDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

} // namespace
} // namespace bd
