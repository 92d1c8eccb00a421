// The one place that names the concrete renderers.
#include "lens/Renderers.h"

#include "gdi/GdiRenderer.h"
#include "magapi/MagApi.h"
#include "magapi/MagnifierRenderer.h"

// Turns the magnification library's binding result into the lens's own terms and makes renderers
// by kind; MakeRenderer doesn't check the binding, so callers ask MagnifierBound first.
MagnifierLibrary BindMagnifier(const OSVERSIONINFOW& version) {
    switch (MagApi.Bind(version)) {
    case MagApiEntries::Binding::Bound: return MagnifierLibrary::Bound;
    case MagApiEntries::Binding::Missing: return MagnifierLibrary::Missing;
    case MagApiEntries::Binding::Incomplete: return MagnifierLibrary::Incomplete;
    }
    // A value outside the three cases counts as Missing, on which SelectRenderer ends the program.
    return MagnifierLibrary::Missing;
}

bool MagnifierBound() { return MagApi.WindowedBound(); }
bool SystemFullscreenFound() { return MagApi.SystemFullscreenBound(); }

std::unique_ptr<Renderer> MakeRenderer(RendererKind kind) {
    if (kind == RendererKind::Magnifier) return std::make_unique<MagnifierRenderer>();
    return std::make_unique<GdiRenderer>();
}

// Read only when a renderer is made, so changing it leaves the current one in place.
RendererMaker MakeRendererEntry = MakeRenderer;
