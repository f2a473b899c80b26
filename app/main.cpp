// The game executable: picks the SDL backend, finds the packaged data and runs the first scene.
#include <cstdio>

int main(int argc, char** argv) {
    std::fprintf(stderr, "game: no scenes yet\n");
    return 1;
}
