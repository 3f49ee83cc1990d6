#include "content/GameEditorTemplate.h"

#include "editor/GameEditor.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"

#include <memory>

namespace bd {

namespace {

// A dark slate, lighter towards the top, under the editor's rows.
TexturePtr Backdrop() {
    static TexturePtr texture = [] {
        constexpr int kSize = 64;
        Image image(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            const uint32_t shade = static_cast<uint32_t>(44 - y * 20 / kSize);
            const uint32_t rgb = shade | (shade + 4) << 8 | (shade + 12) << 16;
            for (int x = 0; x < kSize; ++x)
                image.at(x, y) = 0xff000000u | rgb;
        }
        return std::make_shared<Texture>("GameEditorFone", std::move(image));
    }();
    return texture;
}

} // namespace

GameObject* GameEditorTemplate::Build(GameObject& gameManager) {
    GameObject* go = GameObject::Create(kName);
    go->transform().SetParent(&gameManager.transform());
    auto* editor = go->AddComponent<GameEditor>();
    editor->foneTexture = Backdrop();
    // Nearly opaque: the screen behind shows through a little.
    editor->foneColor = Color{1, 1, 1, 0.94f};
    return go;
}

} // namespace bd
