/*
 * Builds the default list of axes: two movement axes, each driven by arrow keys, letter keys,
 * d-pad buttons and a stick, then two mouse axes, then the pad-only buttons. Fields that are not
 * set keep the struct's defaults, so None and -1 mark controls that do not drive an entry.
 */
#include "engine/input/InputAxis.h"

namespace bd {

std::vector<InputAxis> InputAxis::Defaults() {
    std::vector<InputAxis> a;
    InputAxis h;
    h.name = "Horizontal";
    h.negative = KeyCode::LeftArrow, h.positive = KeyCode::RightArrow;
    h.altNegative = KeyCode::A, h.altPositive = KeyCode::D;
    h.padNegative = 13, h.padPositive = 14, h.padAxis = 0;
    a.push_back(h);
    InputAxis v;
    v.name = "Vertical";
    v.negative = KeyCode::DownArrow, v.positive = KeyCode::UpArrow;
    v.altNegative = KeyCode::S, v.altPositive = KeyCode::W;
    v.padNegative = 12, v.padPositive = 11, v.padAxis = 1;
    a.push_back(v);
    InputAxis mx;
    mx.name = "Mouse X";
    mx.mouse = InputAxis::Mouse::X;
    a.push_back(mx);
    InputAxis my;
    my.name = "Mouse Y";
    my.mouse = InputAxis::Mouse::Y;
    a.push_back(my);
    auto button = [&](const char* name, int pad, int altPad = -1) {
        InputAxis b;
        b.name = name;
        b.padPositive = pad;
        b.padNegative = -1;
        a.push_back(b);
        // An entry holds one positive pad button, so a second one needs another entry under the
        // same name: Fire4 appears twice, with buttons 3 and 7.
        if (altPad >= 0) {
            InputAxis b2 = b;
            b2.padPositive = altPad;
            a.push_back(b2);
        }
    };
    button("FireJoy", 0);
    button("Fire2", 1);
    button("Fire3", 2);
    button("Fire4", 3, 7); // Y, and start as the options button
    button("Y", 3);
    return a;
}

} // namespace bd
