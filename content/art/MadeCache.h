#pragma once

#include "engine/render/Image.h"
#include "engine/render/SpriteAtlas.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bd {

// Pictures and sounds the game draws and synthesises, kept in the data folder under "cache/made/"
// so that a later start reads them back instead of making them again. An entry's file is named by a
// hash of its key (the maker's inputs), the game's version and the makers' sources; an entry that is
// damaged, cut short or written for another key is made again and written anew, never used. The
// folder may be removed at any time. Main thread.
class MadeCache final {
public:
    using Pictures = std::vector<std::pair<std::string, Image>>;

    // The pictures of `key`: read back when an intact entry is there, else made by `make` and kept.
    static Pictures LoadPictures(std::string_view key, const std::function<Pictures()>& make);
    // An atlas of the pictures of `key` packed as SpriteAtlas::Pack packs them. Its frames are read
    // back from an entry of their own, so the pictures are read (or made) and the sheet packed only
    // when the sheet's pixels are first asked for.
    static SpriteAtlasPtr LoadAtlas(std::string_view key, std::string name, std::function<Pictures()> make,
                                    float pixelsPerUnit, bool trim);
    // The samples of `key`, the same way; but work that only fills the cache ahead
    // (Prefetch::FillingOnly) answers none for a key whose entry is there, and does not read it: the
    // load that follows checks it.
    static std::vector<float> LoadSamples(std::string_view key,
                                          const std::function<std::vector<float>()>& make);

    // The data folder's cache folder and the file of `key` in it, relative to the data root.
    static constexpr std::string_view kFolder = "cache/made";
    static std::string EntryPath(std::string_view key);

    // Entries made (not read back) since the start, for tests and logs.
    static int MadeCount();
    static int ReadCount();

private:
    static bool FilledAlready(std::string_view key);
};

} // namespace bd
