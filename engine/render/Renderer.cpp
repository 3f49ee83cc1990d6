/*
 * Keeps a global list of live renderers, maintained by constructor and destructor, and gives a
 * renderer its private material on demand.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace bd {

namespace {

std::vector<Renderer*>& Renderers() {
    // Never freed: objects may outlive static destruction at exit.
    static auto* r = new std::vector<Renderer*>();
    return *r;
}

} // namespace

Renderer::Renderer() {
    Renderers().push_back(this);
}

Renderer::~Renderer() {
    auto& r = Renderers();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<Renderer*>& Renderer::Registry() {
    return Renderers();
}

MaterialPtr Renderer::material() {
    // A sharedMaterial assigned since the last call differs from owned_, so it is cloned afresh.
    if (!owned_ || sharedMaterial != owned_) {
        owned_ = sharedMaterial ? sharedMaterial->Clone() : std::make_shared<Material>();
        sharedMaterial = owned_;
    }
    return owned_;
}

} // namespace bd
