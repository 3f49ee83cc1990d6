#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "screens/gui/GuiExLabel.h"

#include <string>

namespace bd {

// A player's rating plate inside a multiplayer window: the rating number and a bar of how far the
// network score has come towards the next rating, with a pulse. Its owner sets `pos`, `score` and
// `rating`, calls Init and then Draw from its own drawing.
class RatingWindow final : public Component {
    BD_TYPE(RatingWindow, Component)

public:
    // Styles both labels and takes the stored rating; the plate draws from then on.
    void Init();
    // A new rating: its text, the smallest scores of it and of the next, and the bar's fraction.
    void UpdateRating(int newRating);
    // A new score on the same rating: the bar's fraction.
    void UpdateScore(int newScore);
    // Draws the plate at `pos` in the owner's drawing; nothing before Init.
    void Draw();
    // The background, shifted by `foneXOffset` and scaled about its centre by `foneScale`.
    void DrawFone();
    // The background swells and comes back on real time, restarting from scale 1.
    void ShowPulseFX();

    Vec2 pos{};
    // The background's size.
    Vec2 size{};
    TexturePtr fone;
    float foneScale = 1;
    float foneXOffset = 0;
    // The bar, relative to `pos`.
    Rect progressRect{};
    TexturePtr progressBack;
    TexturePtr progress;
    TexturePtr progressFront;
    GuiExLabel ratingValueLabel;
    GuiExLabel ratingCaptionLabel;
    Color overColor = Color::White();
    float pulsePeriod = 0.15f;
    float pulseScale = 1.2f;
    Ease pulseEase = Ease::InOutSine;
    int pulseCount = 2;
    LoopType pulseLoopType = LoopType::Yoyo;
    bool mouseOver = false;
    int score = 0;
    int rating = 0;
    // The smallest scores of `rating` and of `rating + 1`.
    int score1 = 0;
    int score2 = 0;
    std::string ratingStr;
    // (score - score1) / (score2 - score1); 0 when the next rating needs no more; above 1 past it.
    float scorePercent = 0;
    bool inited = false;
    // Kept for the editor; nothing reads them.
    std::string fontName;
    Rect ratingRect{};

private:
    void UpdatePercent();
};

} // namespace bd
