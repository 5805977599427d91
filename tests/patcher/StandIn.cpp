// A stand-in for the main program: two lines on each stream, its working
// folder and arguments in standin-record.txt there, exit code 3.

#include <cstdio>
#include <fstream>
#include <unistd.h>

int main(int argc, char **argv)
{
    std::printf("first output line\nsecond output line\n");
    std::fprintf(stderr, "first error line\nsecond error line\n");
    char folder[4096] = {};
    if (!getcwd(folder, sizeof folder))
        return 4;
    std::ofstream record("standin-record.txt");
    record << folder << '\n' << (argc - 1) << '\n';
    for (int i = 1; i < argc; ++i)
        record << argv[i] << '\n';
    return 3;
}
