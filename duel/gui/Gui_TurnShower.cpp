/*
 * Drives a duel's turn announcements from the change-of-turn event. The handler subscribed in
 * Awake passes each change to SetShowTurn, which switches the two texts and then starts the side's
 * clip. What is on show is kept only in the texts' own enabled flags, which Update reads to decide
 * whether a lesson bubble must take an announcement down.
 */
#include "duel/gui/Gui_TurnShower.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteText.h"
#include "foundation/InputManager.h"
#include "level/BaseLevel.h"
#include "level/LogicEvents.h"
#include "tutorial/TutorialTooltip.h"

namespace bd {

namespace {

// The GUI width the banners are drawn for.
constexpr float kReferenceGuiWidth = 1440;

void ShowText(SpriteText* text, bool on) {
    if (text) text->SetEnabled(on);
}

bool Shown(const Ref<SpriteText>& text) {
    return text && text->enabled();
}

// A shown lesson bubble takes the announcement's place, so that nothing stands over what the player
// must read.
bool BubbleShown() {
    for (const TutorialTooltip* tip : World::FindObjectsOfType<TutorialTooltip>())
        if (tip->isActiveAndEnabled()) return true;
    return false;
}

} // namespace

void Gui_TurnShower::Awake() {
    ShowText(playerTurnText.get(), false);
    ShowText(enemyTurnText.get(), false);
    changePlayerSub_ =
        LogicEvents::OnChangePlayer.Add([this](bool is_player) { SetShowTurn(is_player, true); });
}

void Gui_TurnShower::OnDestroy() {
    // The handler captures `this`, so the subscription is let go before the component is gone.
    changePlayerSub_ = EventSubscription();
}

void Gui_TurnShower::Start() {
    CorrectSprites();
}

void Gui_TurnShower::Update() {
    if (Input::anyKey() || Input::GetMouseButton(0) || InputManager::IsFire1()) HideTexts();
    // The world is searched for tooltips only while a text is on show, because && stops at the
    // first false operand.
    if ((Shown(playerTurnText) || Shown(enemyTurnText)) && BubbleShown()) HideTexts();
}

void Gui_TurnShower::HideTexts() {
    ShowText(playerTurnText.get(), false);
    ShowText(enemyTurnText.get(), false);
}

void Gui_TurnShower::HideAllTexts() {
    for (Gui_TurnShower* shower : World::FindObjectsOfType<Gui_TurnShower>())
        shower->HideTexts();
}

bool Gui_TurnShower::textEnabled() const {
    const BaseLevel* level = BaseLevel::instance.get();
    // Without a level the number counts as 0, which enables the texts for a lastTextShowLevel of 0
    // or more.
    const int num = level ? level->level_state.level_num : 0;
    return num <= lastTextShowLevel;
}

void Gui_TurnShower::SetShowTurn(bool is_player, bool flag) {
    if (textEnabled()) {
        // One announcement at a time: the new side's replaces the other's.
        if (flag) ShowText((is_player ? enemyTurnText : playerTurnText).get(), false);
        ShowText((is_player ? playerTurnText : enemyTurnText).get(), flag && !BubbleShown());
    }
    // Stands outside the textEnabled() check, so the clip also plays on later levels and when a
    // bubble keeps the text hidden.
    if (flag) PingAnimation(is_player);
}

void Gui_TurnShower::PingAnimation(bool is_player) {
    Animation* anim = GetComponent<Animation>();
    const std::string& clip = is_player ? playerTurnClip : enemyTurnClip;
    if (!anim || clip.empty()) return;
    // Rewound first, so that a clip left part-way by an earlier turn starts from its beginning.
    if (AnimationState* state = anim->GetState(clip)) state->time = 0;
    anim->Play(clip);
}

void Gui_TurnShower::CorrectSprites() {
    if (Sprite* s = playerSprite.get()) CorrectSprite(*s);
    if (Sprite* s = enemySprite.get()) CorrectSprite(*s);
}

void Gui_TurnShower::CorrectSprite(Sprite& banner) {
    banner.SetAlpha(0);
    const BaseLevel* level = BaseLevel::instance.get();
    if (!level) return;
    Transform& t = banner.transform();
    Vec3 scale = t.localScale();
    // Multiplies the scale the banner already has, so a second run would apply the factor again. A
    // zone 1080 wide gives 1080 / 1440 = 0.75 and turns a scale of 2 into 1.5.
    scale.x *= level->guiPlayZoneRect.width / kReferenceGuiWidth;
    t.SetLocalScale(scale);
    Vec3 at = t.position();
    at.x = level->playZoneRect.center().x;
    t.SetPosition(at);
}

} // namespace bd
