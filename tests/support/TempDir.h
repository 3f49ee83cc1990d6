#pragma once

#include "engine/files/Files.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace bd::test {

// A fresh folder, removed again at the end; it can stand in for the assets folder or the data root
// meanwhile (both are put back, and the asset cache is emptied on the way in and out).
class TempDir final {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "bd_test_XXXXXX").string();
        if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "cannot make a temporary folder";
        path = tmpl;
    }
    ~TempDir() {
        if (usedAsAssets_) {
            Resources::ClearCaches();
            Resources::AssetsRoot() = oldAssets_;
        }
        if (usedAsData_) Files::SetDataRoot(oldData_);
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    void UseAsAssets() {
        if (!usedAsAssets_) oldAssets_ = Resources::AssetsRoot();
        usedAsAssets_ = true;
        Resources::ClearCaches();
        Resources::AssetsRoot() = path.string();
    }
    void UseAsDataRoot() {
        if (!usedAsData_) oldData_ = Files::DataRoot();
        usedAsData_ = true;
        Files::SetDataRoot(path.string());
    }
    void Write(const std::string& relative, const std::string& content) const {
        std::filesystem::path p = path / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(path / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path path;

private:
    std::string oldAssets_, oldData_;
    bool usedAsAssets_ = false, usedAsData_ = false;
};

} // namespace bd::test
