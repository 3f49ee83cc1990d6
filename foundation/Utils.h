#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/random/Random.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace bd {

class Texture;
struct TweenEvent;

// Small class-level services used across the game.
class Utils final {
public:
    Utils() = delete;

    // An oscillator for small idle motions: an ellipse, or a Lissajous figure for unequal scales.
    struct SinCosAnimator {
        float xTimeScale = 1;
        float yTimeScale = 1;
        float xRadius = 0;
        float yRadius = 0;
        float timeX = 1.5707964f;
        float timeY = 0;

        // Advances both phases and answers the offset (cos(timeX) * xRadius, sin(timeY) * yRadius).
        Vec2 Update(float dt);
    };

    // Resource templates. Both throw std::runtime_error when the template cannot be made.
    static GameObject* InstantiateResource(std::string_view name);
    static GameObject* InstantiateResource(std::string_view name, Vec3 position);
    template <class T> static T* CreateGO(std::string name) {
        return GameObject::Create(std::move(name))->AddComponent<T>();
    }

    // A tween completion callback: destroys the event's first parameter when it is a live engine
    // object. Use as tween.OnComplete(Utils::OnCompleteDestroy, {ObjectParam(obj)}).
    static void OnCompleteDestroy(const TweenEvent& e);

    // Moves `value` by `step` toward `target`; answers false once the target is reached.
    static bool SmoothTimeChange(float& value, float target, float step);
    // The same per component, each with its own step.
    static void SmoothTimeChange(Vec3& value, Vec3 target, Vec3 step);

    // A factor around 1: 1 + (2u - 1) * spread with u uniform in [0, 1] (engine random).
    static float GetRandom1Spread(float spread);

    // The generator behind list orderings (RandomSort, Shuffle); shared, and replaceable by tests.
    static RandomGen& OrderRandom();

    // A list of two or more elements is moved, in random order, into the answer and the argument
    // is left empty; a shorter list is answered as it is and left unchanged.
    template <class T> static std::vector<T> RandomSort(std::vector<T>& list) {
        if (list.size() <= 1) return list;
        std::vector<T> sorted;
        sorted.reserve(list.size());
        RandomGen& rnd = OrderRandom();
        while (!list.empty()) {
            auto index = static_cast<std::ptrdiff_t>(rnd.Below(list.size()));
            sorted.push_back(std::move(list[static_cast<size_t>(index)]));
            list.erase(list.begin() + index);
        }
        return sorted;
    }

    // A uniformly drawn decimal number of exactly `len` digits (1 to 19); throws std::out_of_range
    // for another length.
    static std::string GenRandomId(int len);

    // Big-endian integers of the server protocol. The indexed forms throw std::out_of_range when
    // the bytes do not lie inside the buffer.
    static std::array<uint8_t, 4> WriteInt(int32_t n);
    static void WriteInt(int32_t n, std::span<uint8_t> buffer, int index);
    static std::array<uint8_t, 8> WriteLong(int64_t n);
    static int32_t ToInt(std::span<const uint8_t> buffer, int index);
    static int64_t ToLong(std::span<const uint8_t> buffer, int index);

    // The level number with a leading "0" for 9 or less.
    static std::string GetLevelStr(int level);
    // Gold rounded up to the next multiple of 50 for reports, "2000" from 1950 on.
    static std::string GoldRound(int gold);

    // Logs one line: items at even positions are followed by ": ", at odd ones by " ".
    static void LOG(const std::vector<std::string>& items);
    template <class... Items> static void LOG(const Items&... items) {
        LOG(std::vector<std::string>{ToText(items)...});
    }

    // Network levels: the tunable count or the number of level pictures on disk, whichever is larger.
    static int CalcMultiplayerLevels();
    // The picture of network level `level`: the downloaded file when there is one, else the
    // built-in "Net/levels/level{N}"; null when neither exists.
    static std::shared_ptr<Texture> LoadLevelTexture(int level);

private:
    template <class V> static std::string ToText(const V& v) {
        if constexpr (std::is_same_v<V, bool>)
            return v ? "true" : "false";
        else if constexpr (std::is_convertible_v<const V&, std::string_view>)
            return std::string(std::string_view(v));
        else {
            std::ostringstream out;
            out << v;
            return out.str();
        }
    }
};

} // namespace bd
