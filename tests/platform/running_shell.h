#pragma once

#include "tests/support/sample_app.h"
#include "tests/support/shell_driver.h"
#include "tests/support/test_device.h"

#include <gtest/gtest.h>

// The real shell with the sample application on a memory host. However a test ends, nothing may be left allocated.
class RunningShell : public testing::Test {
protected:
    void TearDown() override
    {
        driver.Close();
        EXPECT_EQ(MemBlocksInUse(), blocksAtStart);
    }

    void Start()
    {
        driver.Start();
        app.TakeLog();
    }

    size_t blocksAtStart = MemBlocksInUse();
    BareDevice device;
    MemoryHost& host = device.host;
    SampleApp app;
    ShellDriver driver{host, app.AsApplication()};
};
