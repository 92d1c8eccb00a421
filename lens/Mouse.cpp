// Mouse on the lens: move, resize and zoom. (The drag handlers arrive with the drag rules.)
#include "lens/MainUnit.h"

void TMainForm::FormMouseDown_(TObject*, TMouseButton, TShiftState, int32_t, int32_t) {}
void TMainForm::FormMouseMove_(TObject*, TShiftState, int32_t, int32_t) {}
void TMainForm::FormMouseMove_GDI(TObject*, TShiftState, int32_t, int32_t) {}
