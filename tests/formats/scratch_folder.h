#pragma once

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "formats/egg_file.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace hatchlex::testing {

// A fresh folder per test, removed afterwards, with helpers for small files.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> counter{0};
        // The same tests may run at once from other builds on one machine.
        static const std::string run = std::to_string(std::random_device()());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "hatchlex-" + std::string(info->name()) + "-" + run + "-" + std::to_string(counter++);
        std::replace(name.begin(), name.end(), '/', '_');
        folder_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }

    void TearDown() override
    {
#ifndef _WIN32
        for (const int end : pipeEnds_)
            ::close(end);
#endif
        // With an error code the removal does not throw, so a file that cannot be deleted does not
        // fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Names are UTF-8.
    std::filesystem::path Path(std::string_view name) const
    {
        return folder_ / std::filesystem::path(std::u8string(name.begin(), name.end()));
    }

    std::filesystem::path Make(std::string_view name, std::string_view bytes) const
    {
        const auto path = Path(name);
        // The temporary stream closes at the end of this statement, so the bytes are written
        // before the path is returned. Binary mode keeps Windows from turning \n into \r\n.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

#ifndef _WIN32
    // A pipe at name with bytes waiting in it, as a program would leave them.
    std::filesystem::path MakePipe(std::string_view name, std::string_view bytes)
    {
        const auto path = Path(name);
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        // Opened for both reading and writing, it waits for no reader.
        pipeEnds_.push_back(::open(path.c_str(), O_RDWR | O_CLOEXEC));
        // This end must stay open, as a pipe drops its unread bytes once its last end closes.
        EXPECT_EQ(::write(pipeEnds_.back(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        return path;
    }
#endif

    // Names of unfinished eggs left in the folder.
    std::vector<std::string> Unfinished() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".hatchlex-unfinished-") != std::string::npos)
                names.push_back(name);
        }
        return names;
    }

    // Writes the egg, which must be made.
    static void Created(const EggSettings& settings)
    {
        ASSERT_EQ(WriteEggFile(settings,
                               [](EggOutcome outcome, const std::error_code&) { FAIL() << static_cast<int>(outcome); }),
                  EggOutcome::Created);
    }

    static std::string Read(const std::filesystem::path& path)
    {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder_;
#ifndef _WIN32
    std::vector<int> pipeEnds_;
#endif
};

}  // namespace hatchlex::testing
