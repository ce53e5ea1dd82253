#pragma once

// The two programs share this code; the few places where they behave differently ask which
// program is running.
enum class Program { Sizing, Catalog };

// Set once at start-up (tests switch it); the sizing program is the default.
void selectProgram(Program program);
Program currentProgram();
