// A windowless console on an empty disc folder and a fresh card A, both gone when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/bytes.h"
#include "platform/console/windowless.h"

class ConsoleFixture : public testing::Test {
protected:
    void SetUp() override {
        std::string name = std::filesystem::temp_directory_path() / "dorrel-XXXXXX";
        ASSERT_TRUE(mkdtemp(name.data()));
        root = name;
        std::filesystem::create_directory(root / "disc");
        start(false);
    }

    void TearDown() override {
        consoleSetRetraceHook({});
        consoleStartWindowless({});
        std::filesystem::remove_all(root);
    }

    void start(bool draw) { ASSERT_TRUE(consoleStartWindowless({root / "disc", root / "cards", root / "host", draw})); }

    // `path` is relative to `root`.
    void put(const std::string& path, const Bytes& contents) const {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary)
            .write(reinterpret_cast<const char*>(contents.data()), std::ssize(contents));
    }

    std::filesystem::path root;
};
