#pragma once

namespace bd {

// Keeps the one player profile. Made once by the game manager's start-up.
class ProfileManager final {
public:
    // Loads the stored profile and makes it current. Profiles are not stored yet, so the loaded profile is
    // a new one.
    ProfileManager();
    ProfileManager(const ProfileManager&) = delete;
    ProfileManager& operator=(const ProfileManager&) = delete;

    // Writes the current profile; nothing is stored yet.
    void SaveProfile();
    // Makes a new profile current, keeping the content versions and the payer segment of the old one.
    void ResetProfile();
};

} // namespace bd
