#include "foundation/XMLSerializator.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"

#include <filesystem>

namespace bd {

namespace {

// The folder a file is reached through and its path within it: a relative name stays inside the
// current folder as a whole (engine/files refuses "..", and links that lead out); an absolute one
// is the caller's own folder, with no ".." in it. An empty name for a path that is refused.
Files FolderOf(const std::string& file_name, std::string& name) {
    const std::filesystem::path p(file_name);
    name.clear();
    if (p.is_relative()) {
        name = file_name;
        return Files(".");
    }
    for (const std::filesystem::path& part : p)
        if (part == "..") {
            Log::Warning("XMLSerializator: refused path \"" + file_name + "\"");
            return Files(".");
        }
    name = p.filename().string();
    return Files(p.parent_path());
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
