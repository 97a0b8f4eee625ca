// An update launcher for the tests: writes its argument to the file named by
// QV_LAUNCHER_ARGS, prints QV_LAUNCHER_PRINT, sleeps QV_LAUNCHER_SLEEP
// seconds and exits with QV_LAUNCHER_EXIT (0 when unset). The argument file
// appears whole (written beside it, then renamed): a test that waits for it
// never reads it half written.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (const char* path = std::getenv("QV_LAUNCHER_ARGS")) {
        const std::string part = std::string(path) + ".part";
        if (FILE* file = std::fopen(part.c_str(), "w")) {
            std::fputs(argc > 1 ? argv[1] : "", file);
            if (std::fclose(file) == 0)
                std::rename(part.c_str(), path);
        }
    }
    if (const char* text = std::getenv("QV_LAUNCHER_PRINT"))
        std::fputs(text, stdout);
    std::fflush(stdout);
    if (const char* seconds = std::getenv("QV_LAUNCHER_SLEEP"))
        sleep(unsigned(std::atoi(seconds)));
    const char* code = std::getenv("QV_LAUNCHER_EXIT");
    return code ? std::atoi(code) : 0;
}
