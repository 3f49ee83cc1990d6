#pragma once

namespace bd {

// Per-side factors that turn a collapse into a spell of some strength; all 1 when made.
class SpellFactors final {
public:
    SpellFactors Clone() const { return *this; }
    // Field by field.
    SpellFactors operator+(const SpellFactors& o) const {
        SpellFactors r;
        r.attack = attack + o.attack;
        r.powerup = powerup + o.powerup;
        r.life = life + o.life;
        r.shield = shield + o.shield;
        r.reflect = reflect + o.reflect;
        return r;
    }

    float attack = 1;
    float powerup = 1;
    float life = 1;
    float shield = 1;
    float reflect = 1;
};

} // namespace bd
