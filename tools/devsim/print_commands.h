#pragma once

#include <cstdio>
#include <string_view>

// A command sink that prints each command on a line of its own, at once, so a reader
// sees it live.
struct PrintCommands {
    void Echo(char) {}
    void Command(std::string_view command) {
        std::fwrite(command.data(), 1, command.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
};
