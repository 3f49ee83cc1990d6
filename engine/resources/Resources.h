#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/resources/Asset.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

// Templates by path, data assets by name, byte resources and typed resource folders.
class Resources final {
public:
    // Builds a template's object tree and answers its root.
    using Factory = std::function<GameObject*()>;

    static void RegisterTemplate(std::string path, Factory factory);
    static bool HasTemplate(std::string_view path);
    // Paths of the templates directly or deeper under `folder`, sorted.
    static std::vector<std::string> TemplatesIn(std::string_view folder);
    // Every registered template, to put back later with RestoreTemplates (the tests' reset).
    using TemplateSet = std::map<std::string, Factory, std::less<>>;
    static TemplateSet SaveTemplates();
    static void RestoreTemplates(TemplateSet saved);

    // Makes a clone named after the template + "(Clone)"; null when no such template exists.
    static GameObject* Instantiate(std::string_view path);
    static GameObject* Instantiate(std::string_view path, Vec3 position);
    static GameObject* Instantiate(std::string_view path, Vec3 position, Quat rotation,
                                   Transform* parent = nullptr);
    // Under `parent`, keeping the template's local placement.
    static GameObject* Instantiate(std::string_view path, Transform* parent);

    // Asset files above this size are refused.
    static constexpr size_t kMaxAssetBytes = size_t(64) << 20;

    // The folder that holds the data assets unless set: beside the running executable when the game
    // is installed, else assets/ of the source tree it was built from.
    static std::string& AssetsRoot();
    // That choice for an executable at `executable` (empty: unknown): <exe dir>/../share/beadline when
    // it is a folder, else the source tree's assets/.
    static std::string DefaultAssetsRoot(const std::string& executable);

    // Loads `name`.xml once and keeps it; null (and an error logged) when missing or broken.
    // With `why`, the reason goes there instead of the log.
    template <class T> static T* LoadAsset(std::string_view name, std::string* why = nullptr) {
        if (Asset* a = FindCachedAsset(name)) {
            if (a->GetType().IsA(T::StaticType())) return static_cast<T*>(a);
            if (why) *why = "is not of the kind asked for";
            return nullptr;
        }
        auto made = std::make_unique<T>();
        T* raw = made.get();
        if (!ReadAssetFile(name, *made, why)) return nullptr;
        CacheAsset(std::string(name), std::move(made));
        return raw;
    }
    // Puts an asset in the cache under `name` (in place of a file), then runs its load hook.
    static Asset* RegisterAsset(std::string name, std::unique_ptr<Asset> asset);
    static void UnloadAsset(std::string_view name);

    // Byte resources: registered ones first, then the file under the assets folder (a regular file
    // inside it, at most kMaxAssetBytes).
    static void RegisterBytes(std::string path, std::vector<uint8_t> bytes);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);

    // Any other kind of shared resource (clips, textures) by path.
    template <class T> static void Register(std::string path, std::shared_ptr<T> item) {
        Makers<T>().erase(path);
        Store<T>()[std::move(path)] = std::move(item);
    }
    // Makes resources when one of them is first asked for: `maker` registers its items itself.
    using Maker = std::shared_ptr<std::function<void()>>;
    static Maker MakeMaker(std::function<void()> make) {
        return std::make_shared<std::function<void()>>(std::move(make));
    }
    // `path` of that kind comes from `maker` (one maker may stand for several paths; it runs once).
    // A path ending in '/' stands for every path under that folder not registered otherwise.
    template <class T> static void RegisterMaker(std::string path, Maker maker) {
        if (!Store<T>().count(path)) Makers<T>()[std::move(path)] = std::move(maker);
    }
    // Whether `path` is registered or would be made when loaded.
    template <class T> static bool Has(std::string_view path) {
        const std::string key(path);
        return Store<T>().count(key) || Makers<T>().count(key);
    }
    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        auto& s = Store<T>();
        const std::string key(path);
        auto it = s.find(key);
        if (it != s.end()) return it->second;
        if (!RunMaker(Makers<T>(), key)) return nullptr;
        it = s.find(key);
        return it == s.end() ? nullptr : it->second;
    }
    // Every item of that kind under `folder`, in path order (made first where they are not yet).
    template <class T> static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
        std::vector<std::string> pending;
        for (auto& entry : Makers<T>())
            if (entry.first.compare(0, prefix.size(), prefix) == 0) pending.push_back(entry.first);
        for (const std::string& path : pending)
            RunMaker(Makers<T>(), path);
        if (!prefix.empty()) RunMaker(Makers<T>(), prefix);
        std::vector<std::shared_ptr<T>> out;
        for (auto& [path, item] : Store<T>())
            if (path.compare(0, prefix.size(), prefix) == 0) out.push_back(item);
        return out;
    }

    // The last path segment: "FX/Destroy_BOMB" -> "Destroy_BOMB".
    static std::string_view BaseName(std::string_view path);

    // Reads `name`.xml of the assets folder into `into`, neither cached nor announced; false, with
    // the reason in `why` (or the log when null), when it is missing, too large or damaged.
    static bool ReadAssetFile(std::string_view name, Asset& into, std::string* why);

    // Drops assets and byte resources (templates stay registered).
    static void ClearCaches();

private:
    template <class T> static std::map<std::string, std::shared_ptr<T>>& Store() {
        static std::map<std::string, std::shared_ptr<T>> store;
        return store;
    }
    template <class T> static std::map<std::string, Maker>& Makers() {
        static std::map<std::string, Maker> makers;
        return makers;
    }
    // Runs the maker of `path` once, if there is one; false when there is none.
    static bool RunMaker(std::map<std::string, Maker>& makers, const std::string& path);
    static Asset* FindCachedAsset(std::string_view name);
    static void CacheAsset(std::string name, std::unique_ptr<Asset> asset);
    static GameObject* Build(std::string_view path, const std::function<void(GameObject*)>& place);
};

} // namespace bd
