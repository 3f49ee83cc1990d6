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

} // namespace
} // namespace bd
