// The renderers as the lens window knows them: what the system offers them and the one factory
// that makes the renderer that draws. Only this pair names the concrete renderers (gdi/ and
// magapi/); the window holds the face (render/Renderer.h) and replaces the object where
// another renderer must draw.
#pragma once
#include <windows.h>

#include <memory>

#include "render/Renderer.h"

enum class RendererKind : uint8_t { Gdi, Magnifier };

// What binding the magnification library found: bound, missing, or missing an entry point every
// windowed use needs.
enum class MagnifierLibrary : uint8_t { Bound, Missing, Incomplete };
MagnifierLibrary BindMagnifier(const OSVERSIONINFOW& version);
// Whether the magnifier renderer can draw at all (its library bound), and whether the system's
// full-screen magnifier was found besides.
bool MagnifierBound();
bool SystemFullscreenFound();

// Makes the renderer of a kind. Tests point the entry at a maker of their own (a recording
// renderer); the program's maker is MakeRenderer.
using RendererMaker = std::unique_ptr<Renderer> (*)(RendererKind kind);
std::unique_ptr<Renderer> MakeRenderer(RendererKind kind);
extern RendererMaker MakeRendererEntry;
