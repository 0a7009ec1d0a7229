#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

// A fresh folder for the running test, under the system's temporary folder and named after the
// process and the test. A parameterised test has a slash in its name; it becomes a dash, so that
// removing the folder leaves nothing behind.
inline std::filesystem::path MakeTestFolder(std::string_view prefix)
{
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char &ch : name) {
        if (ch == '/')
            ch = '-';
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        (std::string(prefix) + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
