// The Wine tests' entry: GDI+ runs around the tests, as it does around the program.
#include <gtest/gtest.h>

#include "forms/Gdiplus.h"

int main(int argc, char** argv) {
    GdiplusSession gdiplus;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
