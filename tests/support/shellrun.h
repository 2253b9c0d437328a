#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace quorvel::test {

// The outcome of a command run through the shell.
struct ShellRun {
    int status = -1;
    std::string out;
};

// Runs a shell command line and collects what it writes to standard output.
inline ShellRun runShell(const std::string& command) {
    ShellRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace quorvel::test
