#include <cstdio>

int main() {
    std::puts("koikoi: the game window is not built yet; run the tests with bash tools/test.sh");
    return 0;
}
