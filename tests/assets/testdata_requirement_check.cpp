// Run by CTest twice over a path that never exists: it must skip where the data is optional and
// fail where the run requires it. Kept out of the regular test glob for that reason.

#include "TestData.h"

TEST(TestDataRequirement, MissingDataSkipsOrFails) {
    VELKARIS_SKIP_WITHOUT_TESTDATA("/nonexistent/velkaris-testdata", "no data at /nonexistent/velkaris-testdata");
}
