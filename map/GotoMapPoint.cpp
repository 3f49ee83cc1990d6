#include "map/GotoMapPoint.h"

namespace bd {

// A press leads to no other map.
void GotoMapPoint::OnMouseDown() {}

} // namespace bd
