// libFuzzer target: arbitrary bytes through the record readers of the data files of assets/ (the
// game parameters, the level lists, stars, avatars, build data and blob settings). The first byte
// picks the record; a damaged file must be refused with an exception or read, never crash.
#include "foundation/BuildData.h"
#include "foundation/GamePrefs.h"
#include "level/AvatarsDB.h"
#include "level/LevelBlobSettings.h"
#include "level/LevelsDB.h"
#include "level/StarsDB.h"

#include <pugixml.hpp>

#include <cstdint>
#include <exception>
#include <memory>

namespace {

template <class T> void ReadAs(const pugi::xml_node& root) {
    auto record = std::make_unique<T>();
    try {
        record->Read(root);
    } catch (const std::exception&) {
        // Refused with its reason.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    pugi::xml_document doc;
    if (!doc.load_buffer(data + 1, size - 1, pugi::parse_default & ~pugi::parse_doctype)) return 0;
    const pugi::xml_node root = doc.document_element();
    switch (data[0] % 6) {
    case 0:
        ReadAs<bd::GamePrefs>(root);
        break;
    case 1:
        ReadAs<bd::LevelsDB>(root);
        break;
    case 2:
        ReadAs<bd::StarsDB>(root);
        break;
    case 3:
        ReadAs<bd::AvatarsDB>(root);
        break;
    case 4:
        ReadAs<bd::BuildData>(root);
        break;
    default:
        ReadAs<bd::LevelBlobSettings>(root);
        break;
    }
    return 0;
}
