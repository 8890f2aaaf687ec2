// Shut-down of the main window and the one way out of the program.
#pragma once

#include "form/form1.h"

namespace kx::program {

// Writes the store in use as a close does (all-old or all-new), and a class's teacher's switch beside it.
// False when something this lesson changed could not be stored.
bool saveStores(Form1& f);

enum class ShutDownCause { Program, SessionEnding };

// The unload event: save the store (saying so when that fails), delete the tray icon.
void shutDown(Form1& f, ShutDownCause cause = ShutDownCause::Program);

// Every way out of the program: unload Form1 (which saves), then end the process at once.
[[noreturn]] void closeProgram(Form1& f);

} // namespace kx::program
