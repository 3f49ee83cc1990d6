#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <utility>

namespace bd {

class GameObject;

// The textures and colour of a water surface, set with the scene.
struct WaterVisualParams {
    Color water_color = Color::White();
    TexturePtr water_mask;
    TexturePtr refraction_map;
    TexturePtr refraction_mask;
    TexturePtr reflection_map;
};

// A water surface of two layers, "WaterBottomLayer" (the ground seen through the water, with the
// caustics) and "WaterTopLayer" (reflection, tint and waves). Every frame it feeds their materials with
// texture matrices. The ground it looks into is the scene's "GroundPlane"; sizes come from the box
// volumes on these objects. The water lies in the XY plane: the ground's far edge is its top (+y).
class WaterZone final : public Component {
    BD_TYPE(WaterZone, Component)
public:
    float refraction_distortion = 0.016f;
    float reflection_distortion = 0;
    // Only x and y move the waves.
    Vec4 wave_speed{0, 4, 0, 0};
    float wave_scale = 4;
    float small_wave_scale = 7;
    float caustic_scale = 4;
    float caustic_speed = 1;
    bool enable_water_cycles = true;
    WaterVisualParams water_visual_params;
    Vec3 prev_position;
    Vec3 prev_scale;
    Vec2 uv_scale{1, 1};
    Vec2 uv_offset{0, 0};

    void Awake() override;
    void Start() override;
    void Update() override;

    // Maps the bottom layer into the ground plane's texture (uv_scale, uv_offset).
    void CalculateMapping();
    // Plays (or stops) every particle system on the zone and below it.
    void EnableWaterCycles(bool enable);
    // The last children named "WaterBottomLayer" and "WaterTopLayer"; null when absent.
    std::pair<GameObject*, GameObject*> GetWaterLayers() const;
    // Half the size of the object's box volume in x and in the water's depth axis (y); zero without one.
    static Vec2 GetObjectSize(const GameObject* object);

    // The mapping of a zone at `zone` with full size `water` into a ground at `ground` of full size
    // `groundSize`: (uv_scale, uv_offset).
    static std::pair<Vec2, Vec2> Mapping(Vec2 ground, Vec2 groundSize, Vec2 zone, Vec2 water);
    // Translation (offset.x, offset.y), no rotation, scale (scale.x, scale.y, 1).
    static Mat4 TextureMatrix(Vec2 offset, Vec2 scale);
    // The scrolling waves at `seconds` since the level was loaded.
    static Mat4 WaveMatrix(Vec3 offset, Vec2 speed, float scale, double seconds);

private:
    float loadedAt_ = 0;
};

} // namespace bd
