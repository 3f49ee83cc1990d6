/*
 * Swaps a material's shader once at Start; an unknown shader name is logged and leaves the
 * material untouched.
 */
#include "level/OverrideShader.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace bd {

void OverrideShader::Start() {
    if (!Shader::Exists(shaderName)) {
        Log::Error("Not found Shader " + shaderName, this);
        return;
    }
    Renderer* r = GetComponent<Renderer>();
    if (!r) return;
    MaterialPtr m = useSharedMaterial ? r->sharedMaterial : r->material();
    if (!m) return;
    m->shader = shaderName;
    // Set after the shader, on the same material.
    if (overriderMainColor) m->SetColor(overriderColor);
}

} // namespace bd
