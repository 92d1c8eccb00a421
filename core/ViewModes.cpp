// The view modes' table.
#include "core/ViewModes.h"

#include <iterator>

// Searches a static table by each row's own Mode, so callers get a reference that stays valid for
// the whole run.
const ViewModeTraits& TraitsOf(TViewModes mode) {
    using A = ViewArea;
    static const ViewModeTraits Rows[] = {
        // mode          shows       follows centre  pointer  GDI    magnifier effect  beside
        {vmCursor, A::Lens, true, false, true, true, true, false, false},
        {vmInside, A::Lens, false, false, false, true, true, true, false},
        {vmOutside, A::Lens, false, true, false, true, true, true, false},
        {vmOutsidepre, A::Lens, false, true, false, true, false, true, false},
        {vmFullscreen, A::Monitor, false, false, true, true, true, false, false},
        {vmFullscreen2, A::Desktop, false, false, true, false, true, true, false},
        {vmDocked, A::Lens, false, true, false, true, true, true, true},
    };
    for (const ViewModeTraits& row : Rows)
        if (row.Mode == mode) return row;
    // This fallback indexes by the enum's value instead of searching, so the outside row has to
    // stand at exactly that position in the table.
    return Rows[vmOutside];
}
