// Starting with Windows: the current user's Run value that names this exe.
#pragma once

// Whether the Run value starts this exe (by its path, quoted or not, in any case).
bool StartsWithWindows();
// Writes the Run value where it does not start this exe, else removes it; answers whether the
// exe starts with Windows now.
bool ToggleStartWithWindows();
