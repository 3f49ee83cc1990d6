#pragma once

namespace bd::test {

// Puts the world and every static the tests touch back to how the program starts. Each test
// executable links its own: the engine's tests the engine's, the game's tests the game's too.
// TestMain's listener calls it before and after every test.
void ResetStatics();

} // namespace bd::test
