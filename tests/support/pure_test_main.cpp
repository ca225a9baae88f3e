// main() for the tests of the plain C++ libraries: GoogleTest alone, no QApplication and no
// window. Tells the tests where the project's files and the published reference tables are.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("MDCALC_TEST_SOURCE_DIR", MDCALC_SOURCE_DIR, 0);
    setenv("MDCALC_REFERENCE_DIR", MDCALC_SOURCE_DIR "/tests/data", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
