/*
 * Small unrelated jobs share this code: making objects from templates, stepping values toward
 * targets, drawing random numbers, packing big-endian integers, forming display strings and
 * finding level pictures. Two random sources are in use: OrderRandom owns a separate generator,
 * while GetRandom1Spread and GenRandomId draw from the engine's Random. Missing templates, bad
 * lengths and bad buffer positions end in exceptions; an unreadable level picture is logged and
 * the built-in one is tried instead.
 */
#include "foundation/Utils.h"

#include "editor/GameEditor.h"
#include "engine/codec/BigEndian.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "foundation/GamePrefs.h"
#include "net/LevelProcessor.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace bd {

// With the default phases the cosine starts at a quarter turn, about 0, and the sine at 0, so the
// motion begins near a zero offset instead of jumping by xRadius.
Vec2 Utils::SinCosAnimator::Update(float dt) {
    timeX += xTimeScale * dt;
    timeY += yTimeScale * dt;
    return {std::cos(timeX) * xRadius, std::sin(timeY) * yRadius};
}

GameObject* Utils::InstantiateResource(std::string_view name) {
    GameObject* go = Resources::HasTemplate(name) ? Resources::Instantiate(name) : nullptr;
    if (!go) throw std::runtime_error("Cannot instantiate Resource: " + std::string(name));
    return go;
}

GameObject* Utils::InstantiateResource(std::string_view name, Vec3 position) {
    GameObject* go =
        Resources::HasTemplate(name) ? Resources::Instantiate(name, position, Quat::Identity()) : nullptr;
    if (!go) throw std::runtime_error("Instantiate Resource: " + std::string(name));
    return go;
}

void Utils::OnCompleteDestroy(const TweenEvent& e) {
    if (Object* obj = e.ObjectParam(0)) World::Destroy(obj);
}

// A step that would pass the target is clamped to it and answers false: 9 toward 10 by 3 gives 10.
// A step landing exactly on the target still answers true, and the next call answers false.
bool Utils::SmoothTimeChange(float& value, float target, float step) {
    if (value == target) return false;
    if (target > value) {
        value += step;
        if (value > target) {
            value = target;
            return false;
        }
    } else {
        value -= step;
        if (value < target) {
            value = target;
            return false;
        }
    }
    return true;
}

void Utils::SmoothTimeChange(Vec3& value, Vec3 target, Vec3 step) {
    SmoothTimeChange(value.x, target.x, step.x);
    SmoothTimeChange(value.y, target.y, step.y);
    SmoothTimeChange(value.z, target.z, step.z);
}

float Utils::GetRandom1Spread(float spread) {
    return 1.0f + (2.0f * Random::value() - 1.0f) * spread;
}

// The fixed seed makes the same series of calls give the same orderings in each run.
RandomGen& Utils::OrderRandom() {
    static RandomGen gen(20240601u);
    return gen;
}

std::string Utils::GenRandomId(int len) {
    if (len < 1 || len > 19)
        throw std::out_of_range("GenRandomId: length must be 1 to 19, not " + std::to_string(len));
    // The smallest number of `len` digits: for len 3 low is 100 and high 999, so the draw covers
    // 900 values and has no leading zero. For len 1 the range is 1 to 9.
    uint64_t low = 1;
    for (int i = 1; i < len; ++i)
        low *= 10;
    // 10^len - 1 for len 19 still fits in 64 bits.
    uint64_t high = len == 19 ? 9999999999999999999ull : low * 10 - 1;
    return std::to_string(low + Random::Engine().Below(high - low + 1));
}

std::array<uint8_t, 4> Utils::WriteInt(int32_t n) {
    return BigEndian::WriteInt32(n);
}

std::array<uint8_t, 8> Utils::WriteLong(int64_t n) {
    return BigEndian::WriteInt64(n);
}

namespace {

[[noreturn]] void OutsideBuffer(size_t size, int index) {
    throw std::out_of_range("index " + std::to_string(index) + " outside a buffer of " +
                            std::to_string(size) + " bytes");
}

} // namespace

// The sign is tested before the cast, since a negative index would turn into a huge size_t.
void Utils::WriteInt(int32_t n, std::span<uint8_t> buffer, int index) {
    if (index < 0 || !BigEndian::WriteInt32(n, buffer, static_cast<size_t>(index)))
        OutsideBuffer(buffer.size(), index);
}

int32_t Utils::ToInt(std::span<const uint8_t> buffer, int index) {
    std::optional<int32_t> v;
    if (index >= 0) v = BigEndian::ReadInt32(buffer, static_cast<size_t>(index));
    if (!v) OutsideBuffer(buffer.size(), index);
    return *v;
}

int64_t Utils::ToLong(std::span<const uint8_t> buffer, int index) {
    std::optional<int64_t> v;
    if (index >= 0) v = BigEndian::ReadInt64(buffer, static_cast<size_t>(index));
    if (!v) OutsideBuffer(buffer.size(), index);
    return *v;
}

std::string Utils::GetLevelStr(int level) {
    return level <= 9 ? "0" + std::to_string(level) : std::to_string(level);
}

// An exact multiple moves up too: 120 and 100 both give "150", -30 gives "0" and -100 gives "-50".
std::string Utils::GoldRound(int gold) {
    if (gold >= 1950) return "2000";
    // Floor division, so negative amounts also round up to the next multiple.
    int steps = gold >= 0 ? gold / 50 : -((-gold + 49) / 50);
    return std::to_string((steps + 1) * 50);
}

// Counts matching files, not the highest number in their names, so gaps in the numbering lower the
// result. The folder is listed again on each call.
int Utils::CalcMultiplayerLevels() {
    int pictures =
        static_cast<int>(Files(GameEditor::rootFolder()).List("ExtLevels/NetImages", "level*.jpg").size());
    return std::max(GamePrefs::instance()->COUNT_NET_LEVELS, pictures);
}

std::shared_ptr<Texture> Utils::LoadLevelTexture(int level) {
    const std::string number = std::to_string(level);
    if (level > 0) {
        std::string path = LevelProcessor::imagePathTemplate();
        // The template must contain "{0}": find would otherwise answer npos, and replace throws
        // std::out_of_range for that position.
        path.replace(path.find("{0}"), 3, number);
        std::filesystem::path file(path);
        Files folder(file.parent_path());
        const std::string name = file.filename().string();
        if (folder.Exists(name)) {
            std::string error;
            std::optional<Image> image;
            // Only the decoder fills `error`, so a failed read is logged without a reason. Either
            // failure falls through to the built-in picture.
            if (auto bytes = folder.ReadBytes(name, ImageLimits{}.maxBytes))
                image = DecodeImage(*bytes, &error);
            if (image) return std::make_shared<Texture>("level" + number, std::move(*image));
            Log::Warning("Cannot read level picture " + path + (error.empty() ? "" : ": " + error));
        }
    }
    return LoadTexture("Net/levels/level" + number);
}

// Items are meant as name and value pairs: "hp", "5", "mp", "3" become "hp: 5 mp: 3 " with the
// trailing space kept.
void Utils::LOG(const std::vector<std::string>& items) {
    std::string line;
    for (size_t i = 0; i < items.size(); ++i)
        line += items[i] + (i % 2 == 0 ? ": " : " ");
    Log::Info(line);
}

} // namespace bd
