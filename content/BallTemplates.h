#pragma once

#include <string>

namespace bd {

enum class BONUS_TYPE : int32_t;

// The templates of balls the game manager makes: the ball itself (a root with the ball and its
// collider, whose first child is the node the visual goes under), the colour meshes the tunables'
// ball table names, the bonus visuals and the two shadows.
class BallTemplates final {
public:
    BallTemplates() = delete;

    static constexpr const char* kBall = "Balls/Ball";
    static constexpr const char* kBlobShadow = "Balls/BlobShadow";
    static constexpr const char* kSpriteShadow = "Balls/SpriteShadow";

    // The visual template of a bonus kind: "Balls/Bonus_" and the kind's name.
    static std::string BonusPath(BONUS_TYPE kind);
    // Registers every template; the colour meshes only when the tunables can be loaded.
    static void Register();
};

} // namespace bd
