#pragma once

namespace bd {

// The plate templates the multiplayer windows place in their client area: "Net/AvatarPlate" (a
// player's picture, frame and name) and "Net/RatingPlate" (the rating number and its bar).
class NetPlateTemplates final {
public:
    NetPlateTemplates() = delete;

    static constexpr const char* kAvatarPlate = "Net/AvatarPlate";
    static constexpr const char* kRatingPlate = "Net/RatingPlate";

    // Registers both once; the pictures are drawn at the first registration.
    static void Register();
};

} // namespace bd
