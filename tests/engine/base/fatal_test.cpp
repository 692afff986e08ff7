/*
 * Checks what a fatal error logs, shows and returns. With a device in place the exit arrives as a
 * FatalExit exception that the test can catch; without a host the process really ends, so
 * googletest runs that case in a child process.
 */
#include "engine/base/fatal.h"
#include "host/host.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

namespace {

TEST(FatalReport, IsLoggedAndShownAndEndsWithAFailure)
{
    const struct {
        void (*raise)();
        const char* text;
    } cases[] = {
        {[] { FatalError("display", 12, "Broken", "detail", nullptr); },
         "In display:12\n\nBroken\ndetail\n<NULL>\n\nexiting application."},
        {[] { FatalFileError(u"a.spr"); }, "Failed to open file:\na.spr\nexiting application."},
    };
    BareDevice device;
    for (const auto& c : cases) {
        // Starts at 0, so a report that returns without throwing fails the check for 1.
        int exitCode = 0;
        try {
            c.raise();
        } catch (const FatalExit& exit) {
            exitCode = exit.exitCode;
        }
        EXPECT_EQ(exitCode, 1);
        EXPECT_TRUE(g_Suspended);
        EXPECT_EQ(device.ErrorLog(), c.text);
        EXPECT_EQ(device.host.dialogs.boxes.back().text, c.text);
        EXPECT_EQ(device.host.dialogs.boxes.back().caption, "Quillmoor - Vesperon2");
    }
}

TEST(OutOfMemoryReport, EndsOnStandardErrorBeforeThereIsAHost)
{
    // The case is only valid without a host, so no device may be alive here.
    ASSERT_EQ(g_Host, nullptr);
    EXPECT_EXIT(ReportOutOfMemory(MemorySite::Chunk), testing::ExitedWithCode(1),
                "Out of memory #1\nNot enough memory at 1");
}

}  // namespace
