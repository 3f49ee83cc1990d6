#pragma once

namespace bd {

// Counts the player's collapses that follow one another within `timeout` seconds.
class Combo final {
public:
    Combo() = default;
    explicit Combo(float timeout_) : timeout(timeout_) {}

    // One more collapse; the timer starts again.
    void Ping();
    // Runs the timer down; true when the combo ended in this call.
    bool UpdateCombo(float dt);
    void Reset();
    // 1 while fewer than two collapses chained, else their number.
    int factor() const { return counter < 2 ? 1 : counter; }

    int counter = 0;
    float timeout = 1;
    float timer = 0;
};

} // namespace bd
