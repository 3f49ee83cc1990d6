/*
 * Gives a test its own folder on disk and removes it at the end of the scope; UseAsDataRoot() also
 * points the game's files there until then.
 */
#pragma once

#include "engine/files/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace bd::test {

// A fresh folder that is removed again; optionally the game's data root meanwhile.
class TempDir final {
public:
    TempDir() {
        // mkdtemp replaces the X characters in place, hence the writable string, which afterwards
        // holds the real name.
        std::string tmpl = (std::filesystem::temp_directory_path() / "bd_foundation_XXXXXX").string();
        if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "cannot make a temporary folder";
        path = tmpl;
    }
    ~TempDir() {
        if (!oldDataRoot.empty()) Files::SetDataRoot(oldDataRoot);
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Call at most once per object: there is room for one saved root, which the destructor puts
    // back.
    void UseAsDataRoot() {
        oldDataRoot = Files::DataRoot();
        Files::SetDataRoot(path.string());
    }
    void Write(const std::string& relative, const std::string& content) const {
        std::filesystem::path p = path / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(path / relative, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path path;

private:
    std::string oldDataRoot;
};

} // namespace bd::test
