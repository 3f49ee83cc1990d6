/*
 * Holds colours in a plain vector and converts them to and from a bit mask and XML. The vector and
 * the XML keep order and duplicates; the mask loses both.
 */
#include "road/BallSet.h"

#include "foundation/ExtensionMethods.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bd {

bool BallSet::IsPresent(BALL_TYPE type) const {
    return std::find(types.begin(), types.end(), type) != types.end();
}

int32_t BallSet::GetMask() const {
    uint32_t mask = 0;
    // Types 4, 2, 2 give 16 | 4 = 20, and SetByMask(20) brings back 2, 4.
    for (BALL_TYPE t : types)
        mask |= 1u << (static_cast<uint32_t>(t) & 31u);
    return static_cast<int32_t>(mask);
}

void BallSet::SetByMask(int32_t mask) {
    types.clear();
    // Bits from 14 up are ignored, so COLOR_UNIQUE and COLOR_ANY do not survive a round trip
    // through the mask.
    for (int c = 0; c < kBallColorCount; ++c)
        if ((static_cast<uint32_t>(mask) >> c) & 1u) types.push_back(BallColor(c));
}

BALL_TYPE BallSet::GetRandomType() const {
    if (types.empty()) return BALL_TYPE::NONE;
    // The choice is uniform over elements, so a duplicated colour is likelier.
    return ExtensionMethods::RandomElement(types);
}

std::unique_ptr<BallSet> BallSet::Clone() const {
    auto copy = std::make_unique<BallSet>();
    copy->types = types;
    return copy;
}

void BallSet::Read(const pugi::xml_node& node) {
    std::vector<BALL_TYPE> read;
    // A missing <types> node has no children, so the set ends up empty without an exception.
    for (pugi::xml_node t : node.child("types").children("BALL_TYPE")) {
        const std::string text = t.text().as_string();
        BALL_TYPE found = BALL_TYPE::NONE;
        // NONE is itself a legal name, so `found` alone could not tell it from an unknown one.
        bool known = false;
        for (int v = -1; v <= static_cast<int>(BALL_TYPE::COLOR_ANY); ++v)
            if (BallTypeName(static_cast<BALL_TYPE>(v)) == text) {
                found = static_cast<BALL_TYPE>(v);
                known = true;
                break;
            }
        if (!known) throw std::runtime_error("Bad ball type in ball set: " + text);
        read.push_back(found);
    }
    types = std::move(read);
}

void BallSet::Write(pugi::xml_node& node) const {
    // Appends rather than replaces, so `node` should not already hold a <types> child: Read takes
    // the first.
    pugi::xml_node list = node.append_child("types");
    for (BALL_TYPE t : types)
        list.append_child("BALL_TYPE").text().set(std::string(BallTypeName(t)).c_str());
}

} // namespace bd
