// The `veltrane` program: boots build index 0 and runs the frame loop.

#include <iostream>

#include "app/Program.h"

int main(int argc, char** argv) { return app::Program::Main(argc, argv, std::cout, std::cerr); }
