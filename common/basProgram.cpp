/*
 * Keeps the running program in one file-local variable behind both functions.
 */
#include "common/basProgram.h"

namespace {
Program running = Program::Sizing;
}

void selectProgram(Program program) { running = program; }

Program currentProgram() { return running; }
