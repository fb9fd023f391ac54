// The recorders' test world: the instrument fixture with a project folder of its own
// for the recordings, commands decoded as a port would, and a file read back by lines.
#pragma once

#include "instrument_fixture.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace gaugix::testing {

inline std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class RecorderFixture : public InstrumentFixture {
protected:
    void SetUp() override {
        InstrumentFixture::SetUp();
        dir = (std::filesystem::temp_directory_path() /
               ("gaugix-recorders-" + std::to_string(::getpid())))
                  .string() +
              "/";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        projectDir = dir;
        context.ProjectDir = &projectDir;
    }
    void TearDown() override {
        InstrumentFixture::TearDown();
        std::filesystem::remove_all(dir);
    }
    void receive(const char* command) {
        std::lock_guard lock(terminal.DecodeLock);
        terminal.Decode(command);
    }

    std::string dir; // the project folder, ending in "/"
    std::string projectDir;
};

} // namespace gaugix::testing
