// The view modes' table.
#include "core/ViewModes.h"

#include <iterator>

const ViewModeTraits& TraitsOf(TViewModes mode) {
    using A = ViewArea;
    static const ViewModeTraits Rows[] = {
        // mode          shows       follows centre  pointer  GDI    magnifier effect
        {vmCursor, A::Lens, true, false, true, true, true, false},
        {vmInside, A::Lens, false, false, false, true, true, true},
        {vmOutside, A::Lens, false, true, false, true, true, true},
        {vmOutsidepre, A::Lens, false, true, false, true, false, true},
        {vmFullscreen, A::Monitor, false, false, true, true, true, false},
        {vmFullscreen2, A::Desktop, false, false, true, false, true, true},
    };
    for (const ViewModeTraits& row : Rows)
        if (row.Mode == mode) return row;
    return Rows[vmOutside];
}
