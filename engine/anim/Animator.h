#pragma once

#include "engine/core/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace bd {

class Animation;

// Named parameters driving the Animation on its object: the flag "Play" plays its default clip (and
// stops it when cleared), the value "Speed" is the clip's speed. Other names are kept for whoever
// reads them.
class Animator final : public Component {
    BD_TYPE(Animator, Component)
public:
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // The value, 1 for an unset "Speed", else 0 when unset.
    float GetFloat(std::string_view name) const;

    void Update() override;

private:
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
};

} // namespace bd
