/*
 * Draws one comics shot using the alphas, text insets and text style of a ComicsShower found among
 * its ancestors. Start caches that ancestor, its skin and the localized text; Draw falls back to a
 * fresh search and lookup when the cached values are empty.
 */
#include "tutorial/ComicsShot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "foundation/LocDB.h"
#include "tutorial/ComicsShower.h"

namespace bd {

// The search begins above this object, so the nearest ancestor wins and a ComicsShower on the same
// object is not considered.
ComicsShower* ComicsShot::FindParent() {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (ComicsShower* c = t->gameObject()->GetComponent<ComicsShower>()) return c;
    return nullptr;
}

void ComicsShot::Start() {
    UpdateData();
}

void ComicsShot::UpdateData() {
    ComicsShower* p = FindParent();
    parent = p;
    if (p) {
        p->UpdateStyle();
        skin = p->skin;
    }
    text = LocDB::Get(textLocID);
}

void ComicsShot::Draw() {
    ComicsShower* p = parent.get();
    if (!p) p = FindParent();
    if (!p) {
        GUI::skin = GUISkin::Default();
        GUI::color = Color::White();
        GUI::Label(Rect(10, 10, 600, 40), GUIContent("ComicsShot must be a child of ComicsShower"));
        return;
    }
    // Covers a draw before Start; an ID whose text stays empty is looked up again on each draw.
    if (text.empty() && !textLocID.empty()) UpdateData();
    const Rect frame = ComicsShower::Frame();
    Color c = Color::White();
    c.a = p->shot_alpha;
    GUI::color = c;
    if (overrideBackground) GUI::DrawTexture(frame, overrideBackground);
    if (picture)
        GUI::DrawTexture(Rect(posPicture.x, posPicture.y, static_cast<float>(picture->width()),
                              static_cast<float>(picture->height())),
                         picture);
    if (text.empty()) return;
    c.a = p->text_alpha;
    GUI::color = c;
    if (useStandartRect) {
        const Rect o = p->textRectOffset;
        // Offset width and height act as right and bottom insets: offset (20, 10, 30, 40) in an
        // 800 by 600 frame leaves 750 by 550.
        const Rect area(frame.x + o.x, frame.y + o.y, frame.width - o.x - o.width,
                        frame.height - o.y - o.height);
        GUIStyle& boxed = GUI::skin->GetStyle("BoxedComixText");
        const float h = boxed.CalcHeight(GUIContent(text), area.width);
        // Anchored to the area's bottom edge, so longer text grows upwards.
        GUI::Label(Rect(area.x, area.y + area.height - h, area.width, h), GUIContent(text), boxed);
    } else {
        GUI::Label(rectText, GUIContent(text), p->textStyle.gui_style());
    }
}

} // namespace bd
