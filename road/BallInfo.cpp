#include "road/BallInfo.h"

#include <pugixml.hpp>

#include <stdexcept>
#include <string>

namespace bd {

namespace {

Color ReadColor(const pugi::xml_node& n, Color def) {
    if (!n) return def;
    return {n.attribute("r").as_float(def.r), n.attribute("g").as_float(def.g), n.attribute("b").as_float(def.b),
            n.attribute("a").as_float(def.a)};
}

std::string ReadText(const pugi::xml_node& root, const char* name) { return root.child(name).text().as_string(); }

} // namespace

void BallInfo::Read(const pugi::xml_node& root) {
    const int t = root.child("type").text().as_int(-1);
    if (t < -1 || t > static_cast<int>(BALL_TYPE::COLOR_ANY))
        throw std::runtime_error("Bad ball type in BallInfo: " + std::to_string(t));
    type = static_cast<BALL_TYPE>(t);
    color = ReadColor(root.child("color"), color);
    colorName = ReadText(root, "colorName");
    mesh = ReadText(root, "mesh");
    collapseSound = ReadText(root, "collapseSound");
    spellSound = ReadText(root, "spellSound");
    destroyFX = ReadText(root, "destroyFX");
    icon = ReadText(root, "icon");
    iconBig = ReadText(root, "iconBig");
    swapFXColor = ReadColor(root.child("swapFXColor"), swapFXColor);
}

} // namespace bd
