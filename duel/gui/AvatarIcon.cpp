/*
 * Changes the portrait's frame, keeps the background matched to it and runs the blink of the
 * overlay. Both SetSprite forms finish in UpdateFone, which looks the new frame's name up in the
 * avatars table, so a frame set directly on the sprite leaves the old background showing.
 */
#include "duel/gui/AvatarIcon.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "level/AvatarsDB.h"

namespace bd {

namespace {

void Show(Sprite* s, bool on) {
    if (s) s->SetEnabled(on);
}

} // namespace

void AvatarIcon::Awake() {
    if (!sprite.alive()) sprite = GetComponent<Sprite>();
}

void AvatarIcon::OnDestroy() {
    // Stops the fade so it does not outlive the icon that started it.
    if (blinkTween_) blinkTween_->Kill();
    blinkTween_.reset();
}

Sprite* AvatarIcon::GetSprite() const {
    return sprite.get();
}

void AvatarIcon::SetSprite(const Sprite& source) {
    Sprite* own = sprite.get();
    if (!own) return;
    if (source.atlas()) own->SetSprite(source.atlas(), source.frameIndex());
    UpdateFone();
}

void AvatarIcon::SetSprite(std::string_view frameName) {
    Sprite* own = sprite.get();
    if (!own) return;
    // A portrait that has no atlas yet takes avatarsAtlas; otherwise the name is looked up in the
    // atlas it already uses.
    if (!own->atlas() && avatarsAtlas)
        own->SetSprite(avatarsAtlas, frameName);
    else
        own->SetSprite(frameName);
    UpdateFone();
}

std::string AvatarIcon::FrameName() const {
    const Sprite* own = sprite.get();
    const SpriteFrame* frame = own ? own->frame() : nullptr;
    return frame ? frame->name : std::string();
}

void AvatarIcon::UpdateFone() {
    Sprite* own = sprite.get();
    if (!own || !own->frame()) return;
    const std::string name = own->frame()->name;
    const AvatarsDB* db = Resources::LoadAsset<AvatarsDB>("AvatarsDB");
    if (!db) return;
    if (Sprite* fone = foneSprite.get()) {
        if (avatarsAtlas) fone->SetSprite(avatarsAtlas, db->GetFoneFrameByAvatarFrame(name));
        Show(fone, true);
    }
    const AvatarsDB::Avatar* entry = db->FindByFrameId(name);
    if (entry && !entry->isRightOrient && !own->flipX) own->flipX = true;
}

void AvatarIcon::Blink(Color from_color) {
    Blink(from_color, blinkTime);
}

void AvatarIcon::Blink(Color from_color, float time) {
    Sprite* fone = blinkFone.get();
    if (!fone) return;
    // Two fades running together would both write the overlay's colour, and the older one would
    // hide it early.
    if (blinkTween_) blinkTween_->Kill();
    Show(fone, true);
    fone->color = from_color;
    // The callbacks hold a checked reference, because the overlay may be destroyed before the fade
    // ends.
    Ref<Sprite> overlay(fone);
    blinkTween_ = Tweens::AlphaTo(
        TweenTarget(&fone->color, fone), [overlay] { return overlay ? overlay->color : Color(); },
        [overlay](const Color& c) {
            if (overlay) overlay->color = c;
        },
        0, time);
    blinkTween_->OnComplete([overlay] { Show(overlay.get(), false); });
}

} // namespace bd
