#pragma once

#include "engine/render/Material.h"

#include <string>
#include <string_view>
#include <vector>

namespace bd {

// A named mark inside a skeletal animation.
struct SkeletonEvent {
    float time = 0;
    std::string name;
};

// One animation of a skeleton: its length, whether it repeats on its own, its events.
struct SkeletonAnimationData {
    std::string name;
    float length = 0;
    bool loop = false;                 // the animation's own repeat setting
    std::vector<SkeletonEvent> events; // any order
};

// The animations of one character, shared by every player of it, and the materials of its texture
// atlases (shared too: a colour set on one shows on every skeleton drawn with it).
struct SkeletonData {
    std::string name;
    std::vector<SkeletonAnimationData> animations;
    std::vector<MaterialPtr> atlasMaterials;

    const SkeletonAnimationData* Find(std::string_view animation) const {
        for (const auto& a : animations)
            if (a.name == animation) return &a;
        return nullptr;
    }
};

} // namespace bd
