#include "map/GotoMapPoint.h"

namespace bd {

// Going to another map is a change of the select-level state, which the state stack does not run yet.
void GotoMapPoint::OnMouseDown() {}

} // namespace bd
