/*
 * Draws a rating panel with a progress bar towards the next rating and a pulsing background.
 * Rating changes set the bar's score bounds, score changes move the value between them, and both
 * recompute the fraction that `Draw` uses. Nothing is drawn until `Init` has run.
 */
#include "net/RatingWindow.h"

#include "engine/gui/GUI.h"
#include "engine/tween/Tweens.h"
#include "net/NetworkDuel.h"

#include <string>

namespace bd {

void RatingWindow::Init() {
    ratingValueLabel.InitUpdate();
    ratingCaptionLabel.InitUpdate();
    UpdateRating(rating);
    inited = true;
}

void RatingWindow::UpdateRating(int newRating) {
    rating = newRating;
    ratingStr = std::to_string(rating);
    score1 = NetworkDuel::calcMinScore(rating);
    score2 = NetworkDuel::calcMinScore(rating + 1);
    UpdatePercent();
}

void RatingWindow::UpdateScore(int newScore) {
    score = newScore;
    UpdatePercent();
}

// With bounds 100 and 200, a score of 150 gives 0.5.
void RatingWindow::UpdatePercent() {
    // A next rating that needs no more score (a rating of 0) shows an empty bar.
    scorePercent =
        score2 > score1 ? static_cast<float>(score - score1) / static_cast<float>(score2 - score1) : 0;
}

void RatingWindow::Draw() {
    if (!inited) return;
    // The tint is global GUI state and colours everything drawn below, hence the reset to white at
    // the end.
    if (mouseOver) GUI::color = overColor;
    DrawFone();
    const Rect& r = progressRect;
    if (progressBack)
        GUI::DrawTexture(Rect(r.x + 3 + pos.x, r.y + 3 + pos.y, r.width - 6, r.height - 6), progressBack);
    // Margins take 20 off the fill: on a 300 wide bar 0.5 gives 130, while 0.05 would give -5 and
    // is skipped by the threshold.
    if (scorePercent > 0.07f && progress)
        GUI::DrawTexture(Rect(r.x + 10 + pos.x, r.y + 8 + pos.y, scorePercent * r.width - 20, r.height - 16),
                         progress);
    if (progressFront) GUI::DrawTexture(Rect(r.x + pos.x, r.y + pos.y, r.width, r.height), progressFront);
    ratingValueLabel.Draw(ratingStr, pos);
    ratingCaptionLabel.Draw(pos.x, pos.y);
    GUI::color = Color::White();
}

void RatingWindow::DrawFone() {
    Rect r(pos.x, pos.y, size.x, size.y);
    if (foneXOffset != 0) r.x += foneXOffset;
    if (foneScale != 1) {
        const float w = r.width * foneScale;
        const float h = r.height * foneScale;
        // Scales about the centre: width 100 at x 0 with scale 1.2 becomes width 120 at x -10.
        r = Rect(r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h);
    }
    if (fone) GUI::DrawTexture(r, fone);
}

void RatingWindow::ShowPulseFX() {
    // A pulse still running would fight the new one over `foneScale` and could leave it mid-scale,
    // so it is killed and the scale reset first.
    Tweens::Kill(this);
    foneScale = 1;
    foneXOffset = 0;
    Tweens::To<float>(
        TweenTarget(this), [this] { return foneScale; }, [this](const float& v) { foneScale = v; },
        pulseScale, pulsePeriod)
        ->SetEase(pulseEase)
        .SetLoops(pulseCount, pulseLoopType)
        .SetRealTime();
}

} // namespace bd
