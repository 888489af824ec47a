// The game lives in globals, so a test that switches the console off and on again needs a second process.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

// Call it before this process has a driver. A failure over there is one here too.
inline bool passesInAnotherProcess(const std::function<void()>& part) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        part();
        std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    return status == 0;
}
