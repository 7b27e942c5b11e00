// vellgate: parses the command line and hands over to the game.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: vellgate [--headless] [--autoplay] [--seconds N] [--frames N] [--seed N] [--data-dir DIR] [--backend URL]");
            return 0;
        }
    }
    std::puts("vellgate: nothing to play yet");
    return 0;
}
