/*
 * Resolves the stored offset and size against whatever parent rectangle the caller passes.
 */
#include "screens/gui/RelativeRect.h"

#include "foundation/ExtensionMethods.h"

namespace bd {

Rect RelativeRect::GetGUIRect(Rect parentRect) const {
    return ExtensionMethods::CalcGUIAnchorRect(parentRect, anchor, rect);
}

} // namespace bd
