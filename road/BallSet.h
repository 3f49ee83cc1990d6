#pragma once

#include "road/Ball.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}

namespace bd {

// A serialisable set of colours with bit-mask operations.
class BallSet final {
public:
    bool Valid() const { return !types.empty(); }
    bool IsPresent(BALL_TYPE type) const;
    int32_t GetMask() const;
    // The colours 0 … 13 whose bit is set, ascending.
    void SetByMask(int32_t mask);
    // A uniformly chosen element; NONE for an empty set.
    BALL_TYPE GetRandomType() const;
    std::unique_ptr<BallSet> Clone() const;

    // <types><BALL_TYPE>COLOR3_RED</BALL_TYPE>…</types> below `node`; unknown names and values
    // outside the enumeration are refused with an exception and leave `types` unchanged.
    void Read(const pugi::xml_node& node);
    void Write(pugi::xml_node& node) const;

    std::vector<BALL_TYPE> types;
};

} // namespace bd
