#include "ui/main/run_main.h"

int main(int argc, char** argv) { return tolvane::RunMain(argc, argv); }
