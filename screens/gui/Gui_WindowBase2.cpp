/*
 * Runs a window's life: layout, slide, drawing, closing and Enter. Awake sets the final rectangle;
 * Start remembers the current state and begins the slide, whose tween moves the windowRect that
 * drawing and hit tests read. The close button and outside clicks go through a routine that waits
 * for the mouse release to pass, while cancel calls OnEscape directly. globalSlideInProgress is
 * shared by the windows, so a started slide must give its count back once, on completion or in
 * OnDestroy.
 */
#include "screens/gui/Gui_WindowBase2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUISkin.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/GameManager.h"
#include "foundation/GamePrefs.h"
#include "foundation/Gui_Legends.h"
#include "foundation/InputManager.h"
#include "foundation/JoyManager.h"
#include "foundation/JoyMap.h"
#include "foundation/LocDB.h"
#include "foundation/SoundButton.h"
#include "foundation/SoundDB.h"
#include "foundation/SoundManager.h"
#include "foundation/Utils.h"
#include "screens/gui/AspectKeeper.h"
#include "screens/gui/GUIExtension.h"
#include "screens/gui/TiledTexture.h"
#include "screens/states/GameState.h"
#include "screens/states/States.h"

namespace bd {

namespace {

// The tunables; their defaults while no "GamePrefs" asset can be loaded.
const GamePrefs& Prefs() {
    try {
        return *GamePrefs::instance();
    } catch (const std::exception&) {
        // Static, so the returned reference stays valid after the call.
        static const GamePrefs defaults;
        return defaults;
    }
}

bool MouseReleased() {
    return Input::GetMouseButtonUp(0) || Input::GetMouseButtonUp(1);
}

} // namespace

void Gui_WindowBase2::Awake() {
    skin = GUIExtension::GameSkin();
    const GamePrefs& prefs = Prefs();
    const GameManager* gm = GameManager::instance.get();
    if (gm && gm->steam()) {
        scaleAnchor = ANCHOR::CENTER;
        // localScale and the transform must carry the same factor: centring and the outside-click
        // test read the first, GetGuiMatrix the second. It is set before CenterWindowRect needs
        // it.
        localScale = prefs.STEAM_SCALE_FACTOR;
        transform().SetLocalScale({localScale, localScale, 1});
    }
    if (prefs.CLOSE_BUTTON_SIZE > 0) {
        closeBtnRect.width = static_cast<float>(prefs.CLOSE_BUTTON_SIZE);
        closeBtnRect.height = static_cast<float>(prefs.CLOSE_BUTTON_SIZE);
    }
    if (needCenterRect) CenterWindowRect();
    style = GUIStyle::none();
    // A tiled background takes the place of the frame style; windowStyle counts only without one.
    if (tiledFone.tiledTexture && tiledFone.tiledTexture->texture)
        UpdateTiledFone();
    else if (!windowStyle.empty())
        style = skin->GetStyle(windowStyle);
    UpdateStrings();
    if (LocDB* loc = LocDB::Instance())
        langListener_ = loc->AddLangChangedListener([this](const std::string& id) { OnChangeLang(id); });
    fromSide = prefs.SHOWSLIDE_SIDE;
    if (JoyMap* map = gameObject()->GetComponentInChildren<JoyMap>(true)) map->offOnEnableRegister = true;
}

void Gui_WindowBase2::UpdateStrings() {
    if (!headerLocID.empty()) headerLocalizedString = LocDB::Get(headerLocID);
}

void Gui_WindowBase2::OnChangeLang(const std::string& /*langID*/) {
    UpdateStrings();
}

void Gui_WindowBase2::OnDestroy() {
    // The slide ends with the window: no completion runs on it, and its count is given back once.
    Tweens::Kill(static_cast<const Object*>(this));
    if (showSlideInProgress) {
        if (globalSlideInProgress > 0) --globalSlideInProgress;
        showSlideInProgress = false;
    }
    if (langListener_) {
        if (LocDB* loc = LocDB::Instance()) loc->RemoveLangChangedListener(langListener_);
        langListener_ = 0;
    }
}

void Gui_WindowBase2::Start() {
    // Kept for OnEscapeAfterClick, which escapes only if this state is still the current one.
    currentState = States::root.IsEmpty() ? nullptr : States::root.cur_state();
    if (JoyMap* map = gameObject()->GetComponentInChildren<JoyMap>(true)) JoyManager::Register(map);
    if (SoundDB::instance && !SoundDB::instance->windowShow.empty())
        SoundManager::Play(SoundDB::instance->windowShow);
    StartShowSlide();
}

void Gui_WindowBase2::CenterWindowRect() {
    if (AspectKeeper::actualNativeSize.x == 0) AspectKeeper::AdjustCameraAspect();
    const Vec2 actual = AspectKeeper::actualNativeSize;
    windowRect.x = (actual.x - windowRect.width) * 0.5f;
    // A positive topCenterOffset lifts the window by half its scaled value: height 500 on a 768
    // layout with offset 40 and scale 1 gives y 114 instead of 134.
    windowRect.y = (actual.y - (windowRect.height + topCenterOffset * localScale)) * 0.5f;
}

void Gui_WindowBase2::UpdateTiledFone() {
    if (!tiledFone.tiledTexture || !tiledFone.tiledTexture->texture) return;
    tiledFone.rect.width = windowRect.width;
    tiledFone.rect.height = windowRect.height;
    tiledFone.UpdateData();
}

void Gui_WindowBase2::StartShowSlide() {
    // Without a slide the shared count stays untouched and OnShowSlideComplete is not called.
    if (disableShowSlide) return;
    const Vec2 actual = AspectKeeper::actualNativeSize;
    const Rect end = windowRect;
    Rect start = end;
    // The start lies a fifth of the window's size beyond the edge: a window 500 wide on a 1024
    // layout starts at x 1124 from the right, or at -600 from the left. The axes are tested apart,
    // so a side that passes both tests slides diagonally.
    if (ExtensionMethods::IsAnchorRight(fromSide))
        start.x = actual.x + 0.2f * end.width;
    else if (ExtensionMethods::IsAnchorLeft(fromSide))
        start.x = -1.2f * end.width;
    if (ExtensionMethods::IsAnchorBottom(fromSide))
        start.y = actual.y + 0.2f * end.height;
    else if (ExtensionMethods::IsAnchorTop(fromSide))
        start.y = -1.2f * end.height;
    // This flag marks the window's own claim on the shared count; OnDestroy reads it to know
    // whether the count is still owed.
    showSlideInProgress = true;
    ++globalSlideInProgress;
    windowRect = start;
    const GamePrefs& prefs = Prefs();
    Tweens::RectTo(TweenTarget(this), &windowRect, end, prefs.SHOWSLIDE_TIME)
        ->SetEase(prefs.SHOWSLIDE_EASE)
        .SetRealTime()
        .OnComplete([this] {
            if (!IsDestroying()) OnShowSlideComplete();
        });
}

// An override must call this step. Otherwise outside clicks stay ignored and the shared count
// stays raised until the window is destroyed.
void Gui_WindowBase2::OnShowSlideComplete() {
    if (globalSlideInProgress > 0) --globalSlideInProgress;
    showSlideInProgress = false;
}

void Gui_WindowBase2::Update() {
    if (parentState && !parentState->is_current()) return;
    // needCloseBtn governs outside clicks and cancel as well as the drawn button; Enter works
    // without it. The returns keep one frame from both closing and confirming.
    if (needCloseBtn) {
        if (closeOutsideWindowClick && IsClickOutsideWindow()) {
            StartEscapeAfterClick();
            return;
        }
        if (InputManager::IsUserCancel()) {
            OnEscape();
            return;
        }
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        SoundButton::BtnSnd(true);
        OnEnterPressed();
    }
}

bool Gui_WindowBase2::IsClickOutsideWindow() const {
    if (showSlideInProgress || !MouseReleased()) return false;
    const Vec3 mouse = AspectKeeper::ScreenToGameGUI(Input::mousePosition());
    // windowRect is unscaled, so the test box is scaled as the drawing is: x 100 and width 400 at
    // factor 1.5 cover 0 to 600.
    const Rect r = ExtensionMethods::ScaleFromCenter(windowRect, localScale);
    const bool inside =
        mouse.x >= r.x && mouse.x < r.x + r.width && mouse.y >= r.y && mouse.y < r.y + r.height;
    return !inside;
}

void Gui_WindowBase2::StartEscapeAfterClick() {
    // The close button and an outside click can come in the same frame: one escape.
    if (escapeAfterClick_.IsRunning()) return;
    escapeAfterClick_ = StartRoutine(OnEscapeAfterClick());
}

// The release that closed the window never reaches what lies under it, and a window whose state was
// covered or left meanwhile does nothing.
Routine Gui_WindowBase2::OnEscapeAfterClick() {
    // A release is reported for its whole frame, so the loop waits for a later one. A pad press
    // brings no release and passes straight through.
    while (MouseReleased())
        co_await NextFrame{};
    if (!States::root.IsEmpty() && currentState == States::root.cur_state()) OnEscape();
}

void Gui_WindowBase2::LateUpdate() {
    // This runs after Update, so a resize made there is already in windowRect.
    if (!forceUpdateTileFone) return;
    forceUpdateTileFone = false;
    UpdateTiledFone();
}

Mat4 Gui_WindowBase2::GetGuiMatrix() const {
    return AspectKeeper::GetScaledGUIMatrix(windowRect, transform().localScale(), scaleAnchor);
}

void Gui_WindowBase2::OnGUI() {
    Gui_Legends::show = true;
    GUI::depth = guiDepth;
    // The backdrop comes before the parentState test, so it is drawn even while the window itself
    // is not.
    if (backFoneColor.a > 0)
        if (const GameManager* gm = GameManager::instance.get()) gm->DrawBackFone(backFoneColor);
    if (parentState && !parentState->is_current()) return;
    GUI::skin = skin ? skin : GUISkin::Default();
    GUI::matrix = GetGuiMatrix();
    OnWindowBefore();
    GUI::BeginGroup(windowRect, GUIContent(), style);
    if (tiledFone.tiledTexture && tiledFone.tiledTexture->texture) tiledFone.Draw();
    if (!foneStyle.empty())
        GUI::Label(foneOffset.Add(Rect(0, 0, windowRect.width, windowRect.height)), GUIContent(),
                   GUI::skin->GetStyle(foneStyle));
    OnWindow();
    GUI::EndGroup();
    // The header and close button follow the group, in layout coordinates, so they may lie across
    // the frame's edge.
    DrawHeader();
    if (needCloseBtn) DrawCloseButton();
}

void Gui_WindowBase2::OnWindow() {
    DrawClientArea();
}

void Gui_WindowBase2::DrawClientArea() {
    GUILayout::BeginArea(clientArea());
    OnClientRect();
    GUILayout::EndArea();
}

void Gui_WindowBase2::BeginDrawLayoutLine(const RectOffset& offset) {
    GUILayout::BeginArea(offset.Add(windowRect));
    GUILayout::BeginHorizontal();
    // This space and the one in EndDrawLayoutLine share the free width, which centres what is
    // drawn between the two calls.
    GUILayout::FlexibleSpace();
}

void Gui_WindowBase2::EndDrawLayoutLine() {
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
    GUILayout::EndArea();
}

void Gui_WindowBase2::DrawHeader() {
    if (headerLocalizedString.empty()) return;
    BeginDrawLayoutLine(headerOffset);
    GUILayout::Label(GUIContent(headerLocalizedString), GUI::skin->GetStyle(headerStyle),
                     {GUILayout::ExpandWidth(false)});
    EndDrawLayoutLine();
}

void Gui_WindowBase2::DrawCloseButton() {
    // Tested again because a control drawn in OnWindow may have changed the current state during
    // this pass.
    if (parentState && !parentState->is_current()) return;
    // closeBtnRect is relative to the window's top right corner: x -40 on a window 500 wide at x
    // 100 gives 560.
    const Rect rect = ExtensionMethods::Offset(closeBtnRect, windowRect.x + windowRect.width, windowRect.y);
    const bool clicked = GUI::Button(rect, GUIContent(), GUI::skin->GetStyle("ButtonClose"));
    if (SoundButton::BtnSnd(clicked || JoyManager::IsPressed("Close"))) StartEscapeAfterClick();
}

GameObject* Gui_WindowBase2::InstantiateModal(std::string_view name) {
    GameObject* go = Utils::InstantiateResource(name);
    // If nothing was instantiated, no state is pushed and the caller gets null.
    if (go) States::PushWaitGO(go);
    return go;
}

void Gui_WindowBase2::DiscardModal(GameObject* go) {
    // go must not be null, since its name is read here.
    Log::Error("No window in " + std::string(go->name));
    World::Destroy(go);
}

void Gui_WindowBase2::CloseModal() {
    World::Destroy(gameObject());
}

void Gui_WindowBase2::UpdateJoyControlPos(std::string_view joyControl, Rect rect) const {
    // rect is relative to the window: x 20 and width 60 in a window at x 100 give a centre of 150.
    const Vec3 centre{rect.x + rect.width * 0.5f + windowRect.x, rect.y + rect.height * 0.5f + windowRect.y,
                      0};
    JoyManager::SetGuiPositionForCurrentMap(std::string(joyControl), Vec2{centre.x, centre.y},
                                            GetGuiMatrix());
}

void Gui_WindowBase2::UpdateJoyClosePos() const {
    // Only the width is added, because UpdateJoyControlPos adds the window's position; the sum
    // matches the rectangle in DrawCloseButton.
    UpdateJoyControlPos("Close", ExtensionMethods::Offset(closeBtnRect, windowRect.width, 0));
}

} // namespace bd
