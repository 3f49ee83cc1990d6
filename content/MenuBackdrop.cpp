/*
 * Draws a full-screen gradient and, over it, a half-transparent chain of balls drifting along a
 * sine wave. Awake fetches the pictures by name and paints just the ones Resources lacks, so later
 * instances share them. OnGUI keeps no animation state: each call works out the ball positions
 * afresh from the real-time clock.
 */
#include "content/MenuBackdrop.h"

#include "content/art/BallArt.h"
#include "engine/gui/GUI.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "screens/gui/AspectKeeper.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace bd {

namespace {

constexpr float kTwoPi = 6.2831853f;

TexturePtr Held(const std::string& name, const std::function<Image()>& draw) {
    if (TexturePtr held = Resources::Load<Texture>(name)) return held;
    auto t = std::make_shared<Texture>(name, draw());
    Resources::Register<Texture>(name, t);
    return t;
}

Image Gradient() {
    Image img(4, 256, 0);
    for (int y = 0; y < img.height; ++y) {
        const float t = static_cast<float>(y) / (img.height - 1);
        const Color top{0.04f, 0.05f, 0.16f, 1}, bottom{0.14f, 0.08f, 0.24f, 1};
        const Color c = Color::Lerp(top, bottom, t);
        for (int x = 0; x < img.width; ++x)
            img.at(x, y) = Image::Pack(c);
    }
    return img;
}

} // namespace

void MenuBackdrop::Awake() {
    gradient_ = Held("Art/Menu/Backdrop", Gradient);
    for (int c = 0; c < 6; ++c)
        ballFrames_.push_back(
            Held("Art/Menu/Ball" + std::to_string(c), [c] { return BallArt::DrawBall(c, 0); }));
}

void MenuBackdrop::OnGUI() {
    GUI::depth = guiDepth;
    GUI::matrix = AspectKeeper::guiMatrix;
    const Vec2 screen =
        AspectKeeper::actualNativeSize.x > 0 ? AspectKeeper::actualNativeSize : Vec2{1024, 768};
    GUI::DrawTexture(Rect(0, 0, screen.x, screen.y), gradient_);
    if (ballFrames_.empty()) return;
    // The chain follows a wave across the lower part of the screen and wraps around.
    const float pathLength = screen.x + ballSize * 2;
    // With 22 balls of 58 on a 1024-wide screen the path is 1140 and the spacing about 51.8, so
    // neighbours overlap slightly. The max keeps a count of zero from dividing by zero.
    const float spacing = pathLength / static_cast<float>(std::max(1, balls));
    const float travel = std::fmod(Time::realtimeSinceStartup * speed, pathLength);
    for (int i = 0; i < balls; ++i) {
        // Runs from -ballSize to just under screen.x + ballSize, so a ball wraps while it is out
        // of sight.
        float x = std::fmod(travel + i * spacing, pathLength) - ballSize;
        const float y = screen.y * 0.80f + std::sin((x / screen.x) * kTwoPi) * screen.y * 0.06f;
        GUI::color = Color{1, 1, 1, 0.55f};
        // Mixes the frames without a random source: 0, 1, 3, 4, 0, 2, 3, 5, 1, 2, 4, repeating
        // every 11 balls.
        const TexturePtr& ball = ballFrames_[static_cast<size_t>(i * 7 % 11) % ballFrames_.size()];
        GUI::DrawTexture(Rect(x, y - ballSize * 0.5f, ballSize, ballSize), ball);
    }
    GUI::color = Color::White();
}

} // namespace bd
