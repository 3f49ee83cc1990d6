#pragma once

// Helpers the network screens' source files share.

namespace bd::net_states {

// The money and lives panel shown beside the network screens.
void ShowPanel();
bool IsSteam();
bool IsFacebookProfile();
// The no-lives offer when the network lives are used up; answers whether they are.
bool OfferLivesWhenNone(int tryStartLevel, const char* from);
void ClearOpponentRecord();

} // namespace bd::net_states
