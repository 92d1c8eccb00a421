// Starting with Windows: the current user's Run value that names this exe.
#pragma once

// Whether the Run value starts this exe (by its path, quoted or not, in any case) and the user
// did not switch it off in Task Manager or Settings (Windows 8 on).
bool StartsWithWindows();
// Removes the Run value where it starts this exe, else writes it and switches on an entry the
// user switched off elsewhere; answers whether the exe starts with Windows now.
bool ToggleStartWithWindows();
