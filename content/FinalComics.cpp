#include "content/FinalComics.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace bd {

namespace {

// An element of a level's sequence that is over as soon as it plays.
class EndedSequenceElement final : public Component {
    BD_TYPE(EndedSequenceElement, Component)

public:
    void Start() override { World::Destroy(gameObject()); }
};

} // namespace

void FinalComics::Register() {
    if (Resources::HasTemplate(kTemplate)) return;
    Resources::RegisterTemplate(kTemplate, [] {
        GameObject* go = GameObject::Create(kTemplate);
        go->AddComponent<EndedSequenceElement>();
        return go;
    });
}

} // namespace bd
