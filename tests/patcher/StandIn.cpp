// A stand-in for the main program: two lines on each stream, its working
// folder and arguments in standin-record.txt there, exit code 3. When its
// folder holds the pipe standin-hold, it ends only once a test has opened
// and closed that pipe's other end, so that the test acts while it runs.

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    std::printf("first output line\nsecond output line\n");
    std::fprintf(stderr, "first error line\nsecond error line\n");
    std::fflush(stdout);
    char folder[4096] = {};
    if (!getcwd(folder, sizeof folder))
        return 4;
    {
        std::ofstream record("standin-record.txt");
        record << folder << '\n' << (argc - 1) << '\n';
        for (int i = 1; i < argc; ++i)
            record << argv[i] << '\n';
    }
    struct stat hold;
    if (stat("standin-hold", &hold) == 0 && S_ISFIFO(hold.st_mode)) {
        const int pipe = open("standin-hold", O_RDONLY);
        char byte;
        while (pipe >= 0 && read(pipe, &byte, 1) > 0) { }
        if (pipe >= 0)
            close(pipe);
    }
    return 3;
}
