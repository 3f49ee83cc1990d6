/*
 * On each gizmo pass, reads both offsets from the preferences and draws a horizontal line at each,
 * unless drawing is switched off.
 */
#include "foundation/DrawLevelRange.h"

#include "engine/render/DebugDraw.h"
#include "foundation/GamePrefs.h"

namespace bd {

namespace {

constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr float kHalfWidth = 10;

} // namespace

void DrawLevelRange::OnDrawGizmos() {
    if (disbaleDraw) return;
    const GamePrefs* prefs = GamePrefs::instance();
    const float top = prefs->LEVEL_TOP_OFFSET;
    // The offset is a distance below zero: 5 puts the line at y = -5.
    const float bottom = -prefs->LEVEL_BOTTOM_OFFSET;
    DebugDraw::Line({-kHalfWidth, top, 0}, {kHalfWidth, top, 0}, kYellow);
    DebugDraw::Line({-kHalfWidth, bottom, 0}, {kHalfWidth, bottom, 0}, kYellow);
}

} // namespace bd
