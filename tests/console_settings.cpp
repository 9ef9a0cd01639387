// Prints the console's settings as one word. (chcp shows only the input code page.)
#include <windows.h>

#include <cstdio>

int main() {
  DWORD mode = 0;
  GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode);
  std::printf("%u,%u,%lu\n", GetConsoleOutputCP(), GetConsoleCP(), mode);
}
