// The flag sets the lens window is placed with (SetWindowPos), in one place. A drag and a tick
// move or size the lens many times a second: those neither redraw, nor copy the old bits, nor
// ask the window first.
#pragma once
#include <windows.h>

namespace Placement {
constexpr UINT Quiet = SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS;
constexpr UINT Unasked = SWP_NOSENDCHANGING | SWP_DEFERERASE;
// Only the z-order (into or out of the top band), quietly.
constexpr UINT ZOrder = SWP_NOSIZE | SWP_NOMOVE | Quiet;
constexpr UINT QuietZOrder = ZOrder | Unasked;
// A move step of a drag or the cursor mode; a size step of a resize drag.
constexpr UINT Move = SWP_NOSIZE | Quiet | Unasked;
constexpr UINT DragSize = SWP_NOMOVE | Quiet | Unasked;
// The fixed size: the window is drawn again at its new size.
constexpr UINT FixedSize = SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOCOPYBITS | Unasked;
// The full-screen lens over a monitor.
constexpr UINT Cover = Quiet;
// A covered lens brought to the front.
constexpr UINT ToFront = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
// The lens's own rectangle again (creation, a new density), its place in the z-order kept.
constexpr UINT Rectangle = SWP_NOZORDER | SWP_NOACTIVATE;
}  // namespace Placement
