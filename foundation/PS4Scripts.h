#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace bd {

// The console's trophy services: absent in this edition. The object removes itself when created.
class PS4Scripts final : public Component {
    BD_TYPE(PS4Scripts, Component)

public:
    bool NpReady = false;
    bool NpUserChange = false;
    bool StartRegTrophy = false;

    void Awake() override;
    // Clears StartRegTrophy once NpReady and NpUserChange are both set.
    void Update() override;

    // No trophies here: nothing happens.
    void RegisterTrophyPack() {}
    void UnlockTrophy(std::string_view /*trophy*/) {}
    void InitialiseNpToolkit() {}
};

} // namespace bd
