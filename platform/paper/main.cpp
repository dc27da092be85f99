// krn-paper IN.prn OUT.pdf: prints a file of printer bytes on paper that is a PDF.
#include <cstdio>

#include "platform/paper/paper.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: krn-paper IN.prn OUT.pdf\n");
        return 2;
    }
    const std::string error = paper_convert(argv[1], argv[2]);
    if (!error.empty()) {
        std::fprintf(stderr, "krn-paper: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
