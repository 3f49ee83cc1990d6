#include "foundation/XMLSerializator.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"

#include <filesystem>

namespace bd {

namespace {

// The file's folder and its name within it.
Files FolderOf(const std::string& file_name, std::string& name) {
    std::filesystem::path p(file_name);
    name = p.filename().string();
    std::filesystem::path folder = p.parent_path();
    return Files(folder.empty() ? std::filesystem::path(".") : folder);
}

} // namespace

std::unordered_map<std::type_index, std::unique_ptr<XMLSerializator::Serializer>>&
XMLSerializator::serializers() {
    static std::unordered_map<std::type_index, std::unique_ptr<Serializer>> cache;
    return cache;
}

bool XMLSerializator::WriteFile(const std::string& file_name, const std::string& text) {
    std::string name;
    Files folder = FolderOf(file_name, name);
    return !name.empty() && folder.WriteText(name, text);
}

std::optional<std::string> XMLSerializator::ReadFile(const std::string& file_name) {
    std::string name;
    Files folder = FolderOf(file_name, name);
    if (name.empty()) return std::nullopt;
    return folder.ReadText(name, SerialLimits{}.maxBytes);
}

void XMLSerializator::ReportBadFile(const std::string& file_name, const std::string& error) {
    Log::Warning("Cannot read " + file_name + ": " + error);
}

} // namespace bd
