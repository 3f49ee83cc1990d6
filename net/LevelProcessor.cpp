/*
 * Brings downloaded game content up to date, one entry at a time, by comparing the server's
 * version tables with the profile's. Level tables come first, then the game parameters, the level
 * parameters, the blob levels if enabled, and last the rocket and multiplayer levels with their
 * pictures. Each Process method parses a reply or continues one split over several reads, a Finish
 * function stores the payload and records its version, and a Check method picks the next entry
 * that differs. The entry in progress lives in shared static fields, so only one can be received
 * at a time.
 */
#include "net/LevelProcessor.h"

#include "editor/GameEditor.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "foundation/GameManager.h"
#include "level/LevelBlobLoader.h"
#include "net/CommandProcessor.h"
#include "net/Connector.h"
#include "net/NetCaps.h"
#include "net/RequestObject.h"
#include "net/WireReader.h"
#include "profile/Profile.h"
#include "screens/states/State_SelectLevel.h"
#include "screens/states/States.h"

#include <algorithm>
#include <span>
#include <string>

namespace bd {

namespace {

using CP = CommandProcessor;

// Folders of downloaded content under the data root.
constexpr const char* kExtLevels = "ExtLevels";
constexpr const char* kNetImages = "ExtLevels/NetImages";

// A view into the shared read buffer, not a copy; bytes needed after this read must be copied out,
// as Append and ReadTables do. The count is clamped so that the view stays inside the buffer.
std::span<const uint8_t> CurrentRead() {
    const auto held =
        static_cast<size_t>(std::clamp(CP::countBytes, 0, static_cast<int>(CP::READ_BUFFER_SIZE)));
    return {CP::readBuffer.data(), held};
}

std::string BlobFile(int id) {
    return std::string(kExtLevels) + "/Level" + std::to_string(id) + ".lb";
}

// Blob files carry the full id in their name, pictures the id less MULTIPLAYER_IMAGE_OFFSET.
std::string ImageFile(int id) {
    return std::string(kNetImages) + "/level" +
           std::to_string(id - LevelProcessor::MULTIPLAYER_IMAGE_OFFSET) + ".jpg";
}

// Only raises a flag on the game manager; without one the request is dropped.
void AskProfileSave() {
    if (GameManager* gm = GameManager::instance.get()) gm->forceSaveProfile = true;
}

void BlobArrived() {
    if (GameManager* gm = GameManager::instance.get()) gm->forceCheckLoadedLevels = true;
}

// Appends what the current read holds of a payload of `total` bytes, from `from` on; true once the
// payload is whole, else the next read continues reply `code`.
template <class Buffer> bool Append(uint8_t code, size_t from, int total, Buffer& into) {
    // For a payload of 100 bytes whose first read holds 69 with `from` 9, 60 bytes are taken and
    // the reply code is kept for continuation. The next read starts at 0, supplies the other 40
    // and clears the code.
    const std::span<const uint8_t> read = CurrentRead();
    const size_t want = static_cast<size_t>(std::max(total, 0));
    const size_t available = read.size() > from ? read.size() - from : 0;
    // Never takes more than the payload still lacks, so bytes after its end in the same read are
    // left out.
    const size_t n = std::min(available, want - std::min(want, into.size()));
    into.insert(into.end(), read.begin() + static_cast<std::ptrdiff_t>(from),
                read.begin() + static_cast<std::ptrdiff_t>(from + n));
    if (into.size() < want) {
        CP::readNextFragmentId = code;
        return false;
    }
    CP::readNextFragmentId = 0;
    return true;
}

// Empty when `id` is the one asked for and lies among the `count` entries of its table from `first`.
std::string IdProblem(int id, int first, size_t count) {
    // Guards the Finish functions: a late or mistaken reply must not overwrite another level's
    // file or version.
    if (id != RequestObject::loadLevelId)
        return "id " + std::to_string(id) + " is not the one asked for (" +
               std::to_string(RequestObject::loadLevelId) + ")";
    if (id < first || static_cast<size_t>(id - first) >= count)
        return "id " + std::to_string(id) + " is outside its table (" + std::to_string(first) + " and " +
               std::to_string(count) + " after)";
    return {};
}

// These counts are cut to the width of their id range, since an index past it would turn into an
// id of the next kind. The multiplayer range is the last and has no such limit.
size_t LevelParamsCount() {
    return std::min(LevelProcessor::levelParamsVersion.size(),
                    static_cast<size_t>(LevelProcessor::LB_LEVEL_START - LevelProcessor::LEVEL_PARAMS_START));
}
size_t LbLevelCount() {
    return std::min(LevelProcessor::lbLevelVersion.size(),
                    static_cast<size_t>(LevelProcessor::ROCKET_LEVEL_START - LevelProcessor::LB_LEVEL_START));
}
size_t RocketLevelCount() {
    return std::min(
        LevelProcessor::rocketLevelVersion.size(),
        static_cast<size_t>(LevelProcessor::MULTIPLAYER_LEVEL_START - LevelProcessor::ROCKET_LEVEL_START));
}
size_t MultiplayerCount() {
    return LevelProcessor::multiplayerVersion.size();
}

// A content file that could not be written: its version is not recorded, so the next pass asks again.
bool Store(const std::string& relative, std::span<const uint8_t> bytes) {
    if (Files::Data().WriteBytes(relative, bytes)) return true;
    Log::Warning("Server content " + relative + " not stored; it is fetched again with the next update");
    return false;
}

// Views the string's own storage, so the string must stay alive and unchanged while the span is
// used.
std::span<const uint8_t> BytesOf(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Reads two version tables (an int32 count and that many bytes, twice); false when the reply runs past
// the read.
bool ReadTables(int index, std::vector<uint8_t>& first, std::vector<uint8_t>& second) {
    WireReader r(CurrentRead(), static_cast<size_t>(std::max(index, 0)));
    std::vector<uint8_t> tables[2];
    for (std::vector<uint8_t>& t : tables) {
        const int32_t n = r.Int32();
        // A negative count would become a huge size in the cast below, so it fails the reader
        // instead.
        if (n < 0) r.Fail();
        if (!r.ok()) return false;
        const std::span<const uint8_t> bytes = r.Bytes(static_cast<size_t>(n));
        if (!r.ok()) return false;
        t.assign(bytes.begin(), bytes.end());
    }
    // Replaced only after both tables were read whole; a short reply leaves the previous pair in
    // place.
    first = std::move(tables[0]);
    second = std::move(tables[1]);
    return true;
}

// Compares one server table with the profile's from `from`; the index of the first entry that differs
// (and the comparison goes on past it within this pass), or none.
std::optional<size_t> Compare(const std::vector<uint8_t>& server, std::vector<uint8_t>& profile, size_t count,
                              size_t& from) {
    if (count == 0) return std::nullopt;
    // An empty profile table, or one longer than the server's, cannot be matched entry by entry
    // and starts again with version 1 throughout.
    if (profile.empty() || profile.size() > server.size()) {
        profile.assign(server.size(), 1);
        AskProfileSave();
    }
    // Pads the profile to the server's length, which makes the indexing below valid. With server
    // {1, 2, 3} and profile {1}, the profile becomes {1, 1, 1}; successive calls return 1, then 2,
    // then none.
    profile = LevelProcessor::AddNewLevels(std::move(profile), server);
    for (size_t i = from; i < count; ++i)
        if (profile[i] != server[i]) {
            // Moves on before the download is known to succeed, so a failed entry cannot be
            // requested over and over in the same pass.
            from = i + 1;
            return i;
        }
    from = count;
    return std::nullopt;
}

// One entry header: id, version byte, payload length.
struct EntryHead {
    int32_t id = 0;
    int32_t version = 0;
    int32_t length = 0;
};

// The version byte is present only in level replies, not in picture replies. A negative length
// passes the cap, and the callers treat it as an empty payload.
bool ReadEntryHead(uint8_t code, int index, bool withVersion, int32_t cap, EntryHead& head) {
    WireReader r(CurrentRead(), static_cast<size_t>(std::max(index, 0)));
    head.id = r.Int32();
    head.version = withVersion ? r.Byte() : 0;
    head.length = r.Int32();
    if (!r.ok()) {
        CP::WarnDropped(code, "runs past the read");
        return false;
    }
    if (head.length > cap) {
        CP::WarnDropped(code, "length " + std::to_string(head.length) + " is above " + std::to_string(cap));
        return false;
    }
    return true;
}

void ClearEntry() {
    LevelProcessor::xml.clear();
    // Swapping with an empty vector frees the memory, which clear() would keep after a large
    // payload.
    std::vector<uint8_t>().swap(LevelProcessor::lb);
    std::vector<uint8_t>().swap(LevelProcessor::imageBufer);
}

void FinishLevelParam() {
    using LP = LevelProcessor;
    // One reply code serves both kinds, so the id decides the buffer, the file and the version
    // table.
    const bool blob = LP::levelId >= LP::LB_LEVEL_START;
    const std::string why = blob ? IdProblem(LP::levelId, LP::LB_LEVEL_START, LbLevelCount())
                                 : IdProblem(LP::levelId, LP::LEVEL_PARAMS_START, LevelParamsCount());
    if (!why.empty()) {
        // The chain waits for the next pass.
        ClearEntry();
        return CP::WarnDropped(CP::GET_LEVEL_PARAMS_CODE, why);
    }
    // An entry without payload writes no file but still counts as stored: its version is recorded,
    // and it is not requested again.
    bool stored = true;
    if (LP::levelParamsLen > 0) {
        stored = blob ? Store(BlobFile(LP::levelId), LP::lb)
                      : Store(GameEditor::LevelParamsFile(LP::levelId), BytesOf(LP::xml));
        if (stored && blob) BlobArrived();
    }
    // Releases the payload only; levelId and version are still needed below.
    ClearEntry();
    if (stored) {
        Profile* p = Profile::current.get();
        if (blob)
            LP::UpdateVersion(p ? &p->lbLevelVersion : nullptr, LP::levelId - LP::LB_LEVEL_START,
                              LP::version);
        else
            LP::UpdateVersion(p ? &p->levelParamsVersion : nullptr, LP::levelId - LP::LEVEL_PARAMS_START,
                              LP::version);
    }
    // Continues after a failed write too, so one bad file does not hold up the remaining levels.
    LP::CheckOtherLevels();
}

void FinishGameParam() {
    using LP = LevelProcessor;
    // Starts as false, unlike in FinishLevelParam: an empty payload records no version and
    // triggers no reload.
    bool stored = false;
    if (LP::gameParamsLen > 0) stored = Store(GameEditor::GameParamsFile(), BytesOf(LP::xml));
    ClearEntry();
    if (stored) {
        GameEditor::backupGameToDo = true;
        if (Profile* p = Profile::current.get()) p->gameParamsVersion = LP::version;
        AskProfileSave();
        // The map is marked for reloading only when new parameters were actually written.
        States::select_level.needReloadMap = true;
    }
    LP::CheckOtherLevels();
}

void FinishRocketLevel() {
    using LP = LevelProcessor;
    const bool multiplayer = LP::levelId >= LP::MULTIPLAYER_LEVEL_START;
    const std::string why = multiplayer
                                ? IdProblem(LP::levelId, LP::MULTIPLAYER_LEVEL_START, MultiplayerCount())
                                : IdProblem(LP::levelId, LP::ROCKET_LEVEL_START, RocketLevelCount());
    if (!why.empty()) {
        ClearEntry();
        return CP::WarnDropped(CP::GET_ROCKET_LEVEL_CODE, why);
    }
    bool stored = true;
    if (LP::levelParamsLen > 0) {
        stored = Store(BlobFile(LP::levelId), LP::lb);
        if (stored) BlobArrived();
    }
    ClearEntry();
    // A level that was not stored gets no version and no picture request; the pass goes on with
    // the next one.
    if (!stored) return LP::CheckRocketLevels();
    Profile* p = Profile::current.get();
    if (!multiplayer) {
        LP::UpdateVersion(p ? &p->rocketLevelVersion : nullptr, LP::levelId - LP::ROCKET_LEVEL_START,
                          LP::version);
        return LP::CheckRocketLevels();
    }
    LP::UpdateVersion(p ? &p->multiplayerVersion : nullptr, LP::levelId - LP::MULTIPLAYER_LEVEL_START,
                      LP::version);
    // A multiplayer level is followed by its picture, and FinishLevelImage then resumes the pass.
    // CheckRocketLevels is therefore not called here.
    Connector::instance()->LoadLevelImage(LP::levelId);
}

// The picture carries its level's id and is checked against the multiplayer table. An empty
// picture writes nothing, and the pass continues.
void FinishLevelImage() {
    using LP = LevelProcessor;
    const std::string why = IdProblem(LP::levelId, LP::MULTIPLAYER_LEVEL_START, MultiplayerCount());
    if (!why.empty()) {
        ClearEntry();
        return CP::WarnDropped(CP::LOAD_LEVEL_IMAGE_CODE, why);
    }
    if (LP::imageLen > 0) Store(ImageFile(LP::levelId), LP::imageBufer);
    ClearEntry();
    LP::CheckRocketLevels();
}

} // namespace

std::string LevelProcessor::paramsPath() {
    return GameEditor::gameDesingFolder() + GameEditor::LEVEL_PARAMS_NAME;
}

std::string LevelProcessor::gameParamsPath() {
    return GameEditor::GetGameParamsPath();
}

std::string LevelProcessor::LBLevelPathTemplate() {
    return LevelBlobLoader::GetLevelPathTemplate();
}

std::string LevelProcessor::imagePathTemplate() {
    return GameEditor::rootFolder() + "/ExtLevels/NetImages/level{0}.jpg";
}

void LevelProcessor::ProcessLevelParamsVersions(int index) {
    if (!ReadTables(index, levelParamsVersion, lbLevelVersion))
        return CP::WarnDropped(CP::GET_LEVEL_PARAMS_VERSIONS_CODE, "runs past the read");
    // A new pass.
    levelParamsFrom = 0;
    lbLevelFrom = 0;
    // The level tables are not compared yet: the game parameters are requested first, and their
    // reply leads on to CheckOtherLevels.
    Connector::instance()->GetGameParam();
}

void LevelProcessor::ProcessGameParam(int index) {
    // A continuation read has no header, so the payload goes on at offset 0 and the length
    // remembered from the first read still applies.
    if (CP::readNextFragmentId == CP::GET_GAME_PARAMS_CODE) {
        if (Append(CP::GET_GAME_PARAMS_CODE, 0, gameParamsLen, xml)) FinishGameParam();
        return;
    }
    WireReader r(CurrentRead(), static_cast<size_t>(std::max(index, 0)));
    const int32_t v = r.Int32();
    // Version 0 ends the reply: no length is read, and the pass moves on to the levels.
    if (r.ok() && v == 0) return CheckOtherLevels();
    const int32_t length = r.Int32();
    if (!r.ok()) return CP::WarnDropped(CP::GET_GAME_PARAMS_CODE, "runs past the read");
    if (length > NetCaps::MAX_XML_BYTES)
        return CP::WarnDropped(CP::GET_GAME_PARAMS_CODE, "length " + std::to_string(length) + " is above " +
                                                             std::to_string(NetCaps::MAX_XML_BYTES));
    // Append measures progress by the buffer's size, so leftovers of an unfinished entry would be
    // counted as part of this one.
    ClearEntry();
    version = v;
    gameParamsLen = length;
    // A length of zero or less has nothing to collect and finishes at once.
    if (length <= 0 || Append(CP::GET_GAME_PARAMS_CODE, r.position(), length, xml)) FinishGameParam();
}

void LevelProcessor::ProcessLevelParam(int index) {
    if (CP::readNextFragmentId == CP::GET_LEVEL_PARAMS_CODE) {
        // The levelId saved from the first read tells which buffer is being filled.
        const bool whole = levelId >= LB_LEVEL_START
                               ? Append(CP::GET_LEVEL_PARAMS_CODE, 0, levelParamsLen, lb)
                               : Append(CP::GET_LEVEL_PARAMS_CODE, 0, levelParamsLen, xml);
        if (whole) FinishLevelParam();
        return;
    }
    EntryHead head;
    if (!ReadEntryHead(CP::GET_LEVEL_PARAMS_CODE, index, true, NetCaps::MAX_BLOB_BYTES, head)) return;
    const bool blob = head.id >= LB_LEVEL_START;
    // ReadEntryHead applied the blob limit; text entries must also keep to the XML limit.
    if (!blob && head.length > NetCaps::MAX_XML_BYTES)
        return CP::WarnDropped(CP::GET_LEVEL_PARAMS_CODE, "length " + std::to_string(head.length) +
                                                              " is above " +
                                                              std::to_string(NetCaps::MAX_XML_BYTES));
    ClearEntry();
    levelId = head.id;
    version = head.version;
    levelParamsLen = head.length;
    // Skips the header: 4 bytes of id, 1 of version and 4 of length.
    const size_t from = static_cast<size_t>(std::max(index, 0)) + 9;
    const bool whole = head.length <= 0 || (blob ? Append(CP::GET_LEVEL_PARAMS_CODE, from, head.length, lb)
                                                 : Append(CP::GET_LEVEL_PARAMS_CODE, from, head.length, xml));
    if (whole) FinishLevelParam();
}

void LevelProcessor::ProcessRocketLevelVersions(int index) {
    if (!ReadTables(index, rocketLevelVersion, multiplayerVersion))
        return CP::WarnDropped(CP::GET_ROCKET_LEVEL_VERSIONS_CODE, "runs past the read");
    // Starting both positions at 0 makes the new tables be compared from their first entry.
    rocketLevelFrom = 0;
    multiplayerFrom = 0;
    CheckRocketLevels();
}

// Rocket and multiplayer levels both arrive here as blobs; FinishRocketLevel tells them apart by
// id.
void LevelProcessor::ProcessRocketLevel(int index) {
    if (CP::readNextFragmentId == CP::GET_ROCKET_LEVEL_CODE) {
        if (Append(CP::GET_ROCKET_LEVEL_CODE, 0, levelParamsLen, lb)) FinishRocketLevel();
        return;
    }
    EntryHead head;
    if (!ReadEntryHead(CP::GET_ROCKET_LEVEL_CODE, index, true, NetCaps::MAX_BLOB_BYTES, head)) return;
    ClearEntry();
    levelId = head.id;
    version = head.version;
    levelParamsLen = head.length;
    const size_t from = static_cast<size_t>(std::max(index, 0)) + 9;
    if (head.length <= 0 || Append(CP::GET_ROCKET_LEVEL_CODE, from, head.length, lb)) FinishRocketLevel();
}

void LevelProcessor::ProcessLevelImage(int index) {
    if (CP::readNextFragmentId == CP::LOAD_LEVEL_IMAGE_CODE) {
        if (Append(CP::LOAD_LEVEL_IMAGE_CODE, 0, imageLen, imageBufer)) FinishLevelImage();
        return;
    }
    EntryHead head;
    if (!ReadEntryHead(CP::LOAD_LEVEL_IMAGE_CODE, index, false, NetCaps::MAX_PICTURE_BYTES, head)) return;
    ClearEntry();
    levelId = head.id;
    imageLen = head.length;
    // The header has no version byte here, so the picture starts after 4 + 4 bytes.
    const size_t from = static_cast<size_t>(std::max(index, 0)) + 8;
    if (head.length <= 0 || Append(CP::LOAD_LEVEL_IMAGE_CODE, from, head.length, imageBufer))
        FinishLevelImage();
}

// Called again after each finished entry, it resumes at levelParamsFrom and requests at most one
// level per call. Once that table is through, further calls fall straight to the blob levels.
void LevelProcessor::CheckOtherLevels() {
    Profile* p = Profile::current.get();
    if (p) {
        if (std::optional<size_t> i =
                Compare(levelParamsVersion, p->levelParamsVersion, LevelParamsCount(), levelParamsFrom)) {
            RequestObject::loadLevelId = static_cast<int32_t>(*i) + LEVEL_PARAMS_START;
            RequestObject::loadLevel = true;
            return;
        }
    }
    // Without a game manager, or with blob downloads switched off, the pass ends here and the
    // rocket tables are not requested either.
    const GameManager* gm = GameManager::instance.get();
    if (gm && gm->enableDownloadLBLevels())
        CheckLbLevels();
    else
        Connector::instance()->GetMessage();
    // Reached once no level parameters are left to request, even if CheckLbLevels has just queued
    // a blob level.
    RequestObject::HideConnect = true;
}

void LevelProcessor::CheckLbLevels() {
    if (Profile* p = Profile::current.get()) {
        if (std::optional<size_t> i =
                Compare(lbLevelVersion, p->lbLevelVersion, LbLevelCount(), lbLevelFrom)) {
            // The blob request uses the same loadLevel flag as the level parameters; only the id
            // range differs.
            RequestObject::loadLevelId = static_cast<int32_t>(*i) + LB_LEVEL_START;
            RequestObject::loadLevel = true;
            return;
        }
    }
    Connector::instance()->GetRocketLevelVersions();
}

void LevelProcessor::CheckRocketLevels() {
    if (Profile* p = Profile::current.get()) {
        // Multiplayer levels are looked at only when no rocket level is left, and both kinds use
        // loadRocketLevel.
        if (std::optional<size_t> i =
                Compare(rocketLevelVersion, p->rocketLevelVersion, RocketLevelCount(), rocketLevelFrom)) {
            RequestObject::loadLevelId = static_cast<int32_t>(*i) + ROCKET_LEVEL_START;
            RequestObject::loadRocketLevel = true;
            return;
        }
        if (std::optional<size_t> i =
                Compare(multiplayerVersion, p->multiplayerVersion, MultiplayerCount(), multiplayerFrom)) {
            RequestObject::loadLevelId = static_cast<int32_t>(*i) + MULTIPLAYER_LEVEL_START;
            RequestObject::loadRocketLevel = true;
            return;
        }
    }
    // Set when both tables have been gone through, or when there is no profile to compare with.
    // Individual downloads may still have failed.
    multiplayerUpdated = true;
    Connector::instance()->GetMessage();
}

// A missing profile table or an index outside it is ignored, and no save is requested. The version
// is kept as a single byte, like the server's entries.
void LevelProcessor::UpdateVersion(std::vector<uint8_t>* array, int index, int v) {
    if (!array || index < 0 || static_cast<size_t>(index) >= array->size()) return;
    (*array)[static_cast<size_t>(index)] = static_cast<uint8_t>(v);
    AskProfileSave();
}

void LevelProcessor::InitArray(std::vector<uint8_t>& array) {
    // Version 1 is also what AddNewLevels gives to added entries, so reset and new levels start
    // alike.
    std::fill(array.begin(), array.end(), 1);
}

// Existing versions are kept and only the tail is filled: {4, 7} against four server entries
// becomes {4, 7, 1, 1}. A longer profile table is returned uncut.
std::vector<uint8_t> LevelProcessor::AddNewLevels(std::vector<uint8_t> profileArray,
                                                  const std::vector<uint8_t>& serverArray) {
    if (profileArray.size() < serverArray.size()) profileArray.resize(serverArray.size(), 1);
    return profileArray;
}

// Drops the entry in progress with its lengths and ids; the version tables and the positions of
// the pass are kept.
void LevelProcessor::ResetReceiveState() {
    ClearEntry();
    levelParamsLen = gameParamsLen = imageLen = 0;
    levelId = version = 0;
}

} // namespace bd
