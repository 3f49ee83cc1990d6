#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "foundation/ANCHOR.h"
#include "screens/gui/RelativeRect.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

// The dialog player: text blocks spoken by up to four portraits around the play field. The
// blocks are the keys of the current language table that begin with dialogIDPrefix, ordered by
// the number after their "#"; the digit after "@" names the speaking slot. Starts on its first
// frame after activation and destroys itself after the last block or when skipped.
class DialogShower final : public Component {
    BD_TYPE(DialogShower, Component)

public:
    static constexpr int kSlots = 4;

    struct TextBlock {
        int avatar_id = 0;
        std::string text;
        std::string fullID;
    };
    struct Dialog {
        std::vector<TextBlock> text_blocks;
        std::array<std::string, kSlots> nicks;
    };

    // The skip button's size, as for the comics player.
    static Vec2 SkipButtonSize(Vec2 own);
    // The integer after the first "#" of `id`; -1 without "#" or when the rest is no integer.
    static int GetNumFromID(std::string_view id);
    // The text of "AVATAR" + n when `id` holds "AV" + n before its first "#"; else empty.
    static std::string ExtractNick(std::string_view id);
    // The dialog of the keys beginning with `prefix` in the current language table.
    static Dialog Parse(std::string_view prefix);

    bool IsShow() const { return showDialog; }
    void CloseDialog();
    void OnButtonSkip() { CloseDialog(); }
    void StopShow();
    float GetAvatarScale(int i) const;
    static std::string GetAvatarScaleName(int i);

    // --- Set on the template
    Color backFoneColor{1, 1, 1, 1};
    AudioClipPtr music;
    // The speakers' pictures, whether each is mirrored, and the backgrounds indexed by
    // background number − 1.
    std::vector<TexturePtr> avatars;
    std::vector<TexturePtr> avatarFones;
    std::array<ANCHOR, kSlots> avatarsAnchors{ANCHOR::LEFT_TOP, ANCHOR::RIGHT_TOP, ANCHOR::RIGHT_BOTTOM,
                                              ANCHOR::LEFT_BOTTOM};
    std::vector<bool> avatarMirror = std::vector<bool>(kSlots, false);
    TexturePtr topRing;
    float ringGrowX = 0;
    float ringGrowY = 0;
    // Added to the play field: left, top, right, bottom growth.
    Rect playZoneOffset{0, 0, 0, 0};
    Rect dialogRect{0, 0, 400, 150};
    float dialogSideOffsetX = 0;
    Rect avatarRect{0, 0, 128, 128};
    float avatarScale0 = 1;
    float avatarScale1 = 1;
    float avatarScale2 = 1;
    float avatarScale3 = 1;
    float avatarTargetScale = 1.1f;
    float avatarFromScale = 1;
    float avatarScaleTime = 1;
    Ease avatarScaleEaseType = Ease::OutBack;
    Rect nickRect{0, 0, 200, 40};
    RelativeRect skipBtnRect{Rect(-74, 10, 64, 64), ANCHOR::RIGHT_TOP};
    // Prefix of the text keys of the dialog's lines.
    std::string dialogIDPrefix;
    float fadeSpeed = 1;
    float startShowPause = 0.5f;
    std::array<bool, kSlots> showAwatars{false, false, false, false};

    // --- Run time
    std::string dlgText;
    Color dialogFadeColor{1, 1, 1, 1};
    std::vector<TexturePtr> directAvatarFones;
    Dialog cur_dialog;
    int cur_avatar = -1;
    // A dialog is on screen; the navigation map is ready only then.
    bool showDialog = false;
    bool userPressNext = false;
    Rect baseRect{};
    Rect workZone{};

protected:
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;

private:
    void FirstFrame();
    Routine ShowStep();
    // Moves to the next block with a text; false when the dialog has ended.
    bool NextBlock();
    void TweenScale(int slot, float to);
    void SetAvatarScale(int i, float v);
    void RestoreSound(float time);
    void DrawPortrait(int i);
    bool started_ = false;
    bool closed_ = false;
};

} // namespace bd
