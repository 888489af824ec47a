/*
 * Powers on the console, then passes on the arguments without the program name.
 */
#include "frame/main/run.h"
#include "platform/console/program.h"

int main(int argc, char** argv) {
    consolePowerOn(argc, argv);
    return runGame({argv + 1, argv + argc});
}
