#pragma once

#include "engine/render/Shader.h"

#include <functional>
#include <string>

namespace bd {

// The engine's shaders: the plain ones and the draw routines of the water layers and the scanner
// sweep. Material parameters each routine reads:
// - "Water/Bottom": "_MainTex" (the ground seen through the water, shifted by the refraction) through
//   "_offset_matrix1" tinted by "_Color", then
//   "_CausticMap" added through "_caustic_offset0", tinted by "_CausticColor".
// - "Water/Top": "_ReflectionMap" through "_offset_matrix1" tinted by "_Color" (the plain colour without
//   a map), then "_MainTex" (the waves) added through "_wave_scroll", tinted by "_WaveColor".
// - "FX/Scaner": the sprite as it is, then a light band over it where the coordinate through
//   "_Rotation" has y near 0.5 ("_BandWidth", "_ScanColor").
class ShaderRoutines final {
public:
    static constexpr const char* kWaterBottom = "Water/Bottom";
    static constexpr const char* kWaterTop = "Water/Top";
    static constexpr const char* kScaner = "FX/Scaner";
    // Grid steps per triangle edge of the water layers (meshes other than one quad) and the sweep.
    static constexpr int kWaterGrid = 8;
    static constexpr int kScanerGrid = 12;

    static void RegisterInto(const std::function<void(std::string, Shader::Routine)>& add);
};

} // namespace bd
