/*
 * Keeps the registries of templates, assets and bytes in function-local maps, and fills or reads
 * them on behalf of the public calls. Instantiation goes through `Build`, which brackets the
 * factory and the placing between the world's begin and end calls. Asset loading reads and checks
 * an XML file first and caches the object afterwards, so a failed load leaves no cache entry. The
 * maps own the assets, and callers hold plain pointers that last only as long as the entry.
 */
#include "engine/resources/Resources.h"
#include "bd/SourceDir.h"

#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"

#include <pugixml.hpp>

#include <filesystem>
#include <stdexcept>

namespace bd {

namespace {

// Built on the first call, so a registration made during static initialisation already finds the
// map. `std::less<>` lets a `string_view` be looked up without making a string.
std::map<std::string, Resources::Factory, std::less<>>& Templates() {
    static std::map<std::string, Resources::Factory, std::less<>> t;
    return t;
}

std::map<std::string, std::unique_ptr<Asset>, std::less<>>& Assets() {
    static std::map<std::string, std::unique_ptr<Asset>, std::less<>> a;
    return a;
}

std::map<std::string, std::vector<uint8_t>, std::less<>>& Bytes() {
    static std::map<std::string, std::vector<uint8_t>, std::less<>> b;
    return b;
}

// Data names may not leave the assets folder.
bool SafeRelative(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The bound includes `p.size()` so that the empty segment after a trailing slash is seen: "a/"
    // and "a//b" are refused, "a/b" passes.
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        std::string_view seg =
            p.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (seg == ".." || seg == "." || seg.empty()) return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

} // namespace

// An asset kind without fields of its own needs no override: its file is then only checked for the
// right root element.
void Asset::Read(const pugi::xml_node&) {}

void Resources::RegisterTemplate(std::string path, Factory factory) {
    Templates()[std::move(path)] = std::move(factory);
}

bool Resources::HasTemplate(std::string_view path) {
    return Templates().find(path) != Templates().end();
}

Resources::TemplateSet Resources::SaveTemplates() {
    return Templates();
}

// Replaces the whole set, so templates registered after the save are gone.
void Resources::RestoreTemplates(TemplateSet saved) {
    Templates() = std::move(saved);
}

std::vector<std::string> Resources::TemplatesIn(std::string_view folder) {
    std::vector<std::string> out;
    // The slash keeps "FX" from also matching "FX2/Spark"; an empty folder gives an empty prefix,
    // which matches every path. The map's order makes the result sorted.
    std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    for (auto& [path, f] : Templates())
        if (path.compare(0, prefix.size(), prefix) == 0) out.push_back(path);
    return out;
}

// An exact path wins over a folder. For "Art/Icons/Coin" the search tries that, then "Art/Icons/",
// then "Art/", and stops when no slash is left. True means that a maker was found, not that the
// item now exists, so `Load` looks in the store again.
bool Resources::RunMaker(std::map<std::string, Maker>& makers, const std::string& path) {
    auto it = makers.find(path);
    // Else the maker of the nearest folder above it ("Art/Icons/" for "Art/Icons/Coin").
    for (size_t slash = path.size(); it == makers.end() && slash > 0;) {
        slash = path.rfind('/', slash - 1);
        if (slash == std::string::npos) break;
        it = makers.find(path.substr(0, slash + 1));
    }
    if (it == makers.end()) return false;
    // Taken out of the map before it runs, because the maker registers items, and `Register`
    // erases from this same map.
    Maker maker = std::move(it->second);
    makers.erase(it);
    // Shared by every path it stands for: emptied before it runs, so it runs once.
    std::function<void()> make = std::move(*maker);
    *maker = nullptr;
    if (make) make();
    return true;
}

std::string_view Resources::BaseName(std::string_view path) {
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Null means an unknown path, a factory that answered null or one that threw. `place` runs before
// `EndInstantiate`, so the object has its parent and position by the time instantiation is closed.
GameObject* Resources::Build(std::string_view path, const std::function<void(GameObject*)>& place) {
    auto it = Templates().find(path);
    if (it == Templates().end()) return nullptr;
    World& w = World::Get();
    w.BeginInstantiate();
    // Taken before the factory runs, so that a failure can discard the objects created from here
    // on.
    const uint64_t mark = w.CreationMark();
    GameObject* root = nullptr;
    try {
        root = it->second();
        if (root) {
            root->name = std::string(BaseName(path)) + "(Clone)";
            if (place) place(root);
        }
    } catch (const std::exception& e) {
        Log::Error("Template " + std::string(path) + " failed: " + e.what());
        root = nullptr;
        // Nothing of a failed template stays, not even what it made before failing.
        w.DiscardCreatedSince(mark);
    }
    w.EndInstantiate();
    return root;
}

GameObject* Resources::Instantiate(std::string_view path) {
    return Build(path, nullptr);
}

GameObject* Resources::Instantiate(std::string_view path, Vec3 position) {
    return Build(path, [position](GameObject* g) { g->transform().SetPosition(position); });
}

GameObject* Resources::Instantiate(std::string_view path, Vec3 position, Quat rotation, Transform* parent) {
    return Build(path, [=](GameObject* g) {
        // The parent is set first, so the position and rotation given are applied last, to an
        // object already under it.
        if (parent) g->transform().SetParent(parent, false);
        g->transform().SetPosition(position);
        g->transform().SetRotation(rotation);
    });
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    return Build(path, [parent](GameObject* g) {
        if (parent) g->transform().SetParent(parent, false);
    });
}

std::string Resources::DefaultAssetsRoot(const std::string& executable) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Installed: <prefix>/bin/beadline beside <prefix>/share/beadline.
    if (!executable.empty()) {
        // Two parent steps drop the file and its folder: /opt/bin/game gives /opt, and the share
        // folder is looked for there. The error code form of `is_directory` answers false instead
        // of throwing.
        const fs::path installed = fs::path(executable).parent_path().parent_path() / "share" / "beadline";
        if (fs::is_directory(installed, ec)) return installed.lexically_normal().string();
    }
    return std::string(BD_SOURCE_DIR) + "/assets";
}

// Worked out once, from Linux's link to the running executable; if the link can't be read, the
// source tree is used. The reference lets a caller set another folder, which affects later reads
// but not assets already cached.
std::string& Resources::AssetsRoot() {
    static std::string root = [] {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        return DefaultAssetsRoot(ec ? std::string() : exe.string());
    }();
    return root;
}

Asset* Resources::FindCachedAsset(std::string_view name) {
    auto it = Assets().find(name);
    return it == Assets().end() ? nullptr : it->second.get();
}

// Each failure goes through `fail`, which fills `why` or writes the log, never both. When `Read`
// throws, `into` may be left partly filled, so the caller must not use it after false.
bool Resources::ReadAssetFile(std::string_view name, Asset& into, std::string* why) {
    const std::string file = AssetsRoot() + "/" + std::string(name) + ".xml";
    auto fail = [&](const std::string& reason) {
        if (why)
            *why = reason;
        else
            Log::Error("Cannot load asset " + std::string(name) + " from " + file + ": " + reason);
        return false;
    };
    if (!SafeRelative(name)) return fail("bad asset name");
    std::string unread;
    std::optional<std::vector<uint8_t>> bytes =
        Files(AssetsRoot()).ReadBytes(std::string(name) + ".xml", kMaxAssetBytes, &unread);
    if (!bytes) return fail(unread);
    pugi::xml_document doc;
    // Plain parse: no DTD, no external entities.
    pugi::xml_parse_result res =
        doc.load_buffer(bytes->data(), bytes->size(), pugi::parse_default & ~pugi::parse_doctype);
    if (!res) return fail(std::string(res.description()) + " at byte " + std::to_string(res.offset));
    if (!doc.document_element()) return fail("no root element");
    // Checked before `Read`, so a file of another asset kind is refused instead of being read with
    // the wrong fields.
    if (std::string_view root = doc.document_element().name(); root != into.RootName())
        return fail("the root element is <" + std::string(root) + ">, not <" + std::string(into.RootName()) +
                    ">");
    try {
        // Set before `Read`, so the asset already has its name while its fields are read.
        into.name = std::string(BaseName(name));
        into.Read(doc.document_element());
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return true;
}

void Resources::CacheAsset(std::string name, std::unique_ptr<Asset> asset) {
    Asset* raw = asset.get();
    // Stored before the hook runs, so `OnLoaded` can find the asset by name. An asset cached
    // earlier under this name is destroyed here, and pointers to it go stale.
    Assets()[std::move(name)] = std::move(asset);
    raw->OnLoaded();
}

Asset* Resources::RegisterAsset(std::string name, std::unique_ptr<Asset> asset) {
    Asset* raw = asset.get();
    // A name the asset already carries is kept; otherwise it gets the last path segment, as a
    // loaded file would.
    if (raw->name.empty()) raw->name = std::string(BaseName(name));
    CacheAsset(std::move(name), std::move(asset));
    return raw;
}

void Resources::UnloadAsset(std::string_view name) {
    auto it = Assets().find(name);
    // Destroys the asset, so pointers from `LoadAsset` must be let go first; the next load reads
    // the file again.
    if (it != Assets().end()) Assets().erase(it);
}

void Resources::RegisterBytes(std::string path, std::vector<uint8_t> bytes) {
    Bytes()[std::move(path)] = std::move(bytes);
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view path) {
    auto it = Bytes().find(path);
    // Registered bytes are answered as a copy and before the path check, so their keys need not
    // look like file paths.
    if (it != Bytes().end()) return it->second;
    if (!SafeRelative(path)) return std::nullopt;
    return Files(AssetsRoot()).ReadBytes(path, kMaxAssetBytes);
}

// Every pointer to a cached asset ends here. Typed resources and their makers are left alone.
void Resources::ClearCaches() {
    Assets().clear();
    Bytes().clear();
}

} // namespace bd
