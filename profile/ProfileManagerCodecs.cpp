/*
 * Turns integer arrays, byte arrays and record lists into Base64 text for the settings store and
 * back. Two templates hold the one list layout, while each record type writes and reads its own
 * fields. Decoding comes in two forms: the Try forms keep unreadable text apart from an empty
 * value, and the plain forms wrap them and give an empty result for both. Nothing is kept between
 * calls.
 */
#include "profile/ProfileManager.h"

#include "engine/codec/Base64.h"
#include "engine/codec/LittleEndian.h"
#include "profile/ByteStream.h"

#include <optional>
#include <string>
#include <vector>

namespace bd {

namespace {

// Smallest stored size of one record: an empty text is one byte.
constexpr size_t kMinLetterBytes = 1 + 4 + 1 + 3 + 4;
constexpr size_t kMinKeysBytes = 4 + 4;
// A push is a time text, a 4-byte type and two more texts, so 7 bytes at least; this has to follow
// PushData::SaveTo when its fields change.
constexpr size_t kMinPushBytes = 1 + 4 + 1 + 1;

// An empty list still gets its 8-byte header, so it is stored as non-empty text, unlike an empty
// array.
template <class T> std::string ListString(const std::vector<T>& records) {
    ByteWriter w;
    w.WriteInt32(ProfileManager::RECORD_LIST_VERSION);
    w.WriteInt32(static_cast<int32_t>(records.size()));
    for (const T& r : records)
        r.SaveTo(w);
    return Base64::Encode(w.Bytes());
}

// One bad record discards the whole list. The record count is capped by division, which cannot
// overflow as count times size could: 70 bytes left allow at most 10 pushes of 7 bytes.
template <class T> std::optional<std::vector<T>> ParseList(std::string_view text, size_t minRecordBytes) {
    if (text.empty()) return std::vector<T>{};
    std::optional<std::vector<uint8_t>> bytes = Base64::Decode(text);
    if (!bytes) return std::nullopt;
    if (bytes->empty()) return std::vector<T>{};
    ByteReader r(*bytes);
    int32_t version = 0;
    int32_t count = 0;
    if (!r.ReadInt32(version) || !r.ReadInt32(count)) return std::nullopt;
    if (version != ProfileManager::RECORD_LIST_VERSION) return std::nullopt;
    // The count is checked against the bytes left before anything is made.
    if (count < 0 || static_cast<size_t>(count) > r.Remaining() / minRecordBytes) return std::nullopt;
    std::vector<T> records;
    // The count has passed the size check, so a damaged header cannot ask for a huge reservation.
    records.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        T rec;
        if (!rec.ReadFrom(r)) return std::nullopt;
        records.push_back(std::move(rec));
    }
    return records;
}

} // namespace

std::string ProfileManager::CodeArray(std::span<const int32_t> values) {
    return values.empty() ? std::string() : Base64::Encode(ConvertToBytes(values));
}

std::string ProfileManager::CodeArray(std::span<const uint8_t> bytes) {
    return bytes.empty() ? std::string() : Base64::Encode(bytes);
}

std::vector<int32_t> ProfileManager::DecodeArray(std::string_view text) {
    return TryDecodeArray(text).value_or(std::vector<int32_t>{});
}

// Fails on bad Base64 and also on a byte count that is not a multiple of 4: 6 bytes give none, 8
// give two integers.
std::optional<std::vector<int32_t>> ProfileManager::TryDecodeArray(std::string_view text) {
    if (text.empty()) return std::vector<int32_t>{};
    std::optional<std::vector<uint8_t>> bytes = Base64::Decode(text);
    if (!bytes) return std::nullopt;
    return LittleEndian::ToInt32Array(*bytes);
}

std::optional<std::vector<uint8_t>> ProfileManager::TryDecodeBytes(std::string_view text) {
    if (text.empty()) return std::vector<uint8_t>{};
    return Base64::Decode(text);
}

// The values 1 and 256 become the bytes 1 0 0 0 0 1 0 0.
std::vector<uint8_t> ProfileManager::ConvertToBytes(std::span<const int32_t> values) {
    return LittleEndian::FromInt32Array(values);
}

std::vector<int32_t> ProfileManager::ConvertToInts(std::span<const uint8_t> bytes) {
    return LittleEndian::ToInt32Array(bytes).value_or(std::vector<int32_t>{});
}

std::string ProfileManager::GetLettersString(const std::vector<Letter>& letters) {
    return ListString(letters);
}

std::vector<Letter> ProfileManager::ParseLetters(std::string_view text) {
    return TryParseLetters(text).value_or(std::vector<Letter>{});
}

std::optional<std::vector<Letter>> ProfileManager::TryParseLetters(std::string_view text) {
    return ParseList<Letter>(text, kMinLetterBytes);
}

std::string ProfileManager::GetKeysString(const std::vector<LevelKeys>& keys) {
    return ListString(keys);
}

std::vector<LevelKeys> ProfileManager::ParseKeys(std::string_view text) {
    return TryParseKeys(text).value_or(std::vector<LevelKeys>{});
}

std::optional<std::vector<LevelKeys>> ProfileManager::TryParseKeys(std::string_view text) {
    return ParseList<LevelKeys>(text, kMinKeysBytes);
}

std::string ProfileManager::GetPushString(const std::vector<PushData>& pushs) {
    return ListString(pushs);
}

std::vector<PushData> ProfileManager::ParsePushs(std::string_view text) {
    return TryParsePushs(text).value_or(std::vector<PushData>{});
}

std::optional<std::vector<PushData>> ProfileManager::TryParsePushs(std::string_view text) {
    return ParseList<PushData>(text, kMinPushBytes);
}
} // namespace bd
