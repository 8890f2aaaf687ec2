/*
 * Click handlers for Form1's buttons; Command2 closes the program.
 */
#include "draw/window_buttons.h"

#include "core/startup.h"

namespace kx::draw {
void command2Click(Form1& f) { core::closeProgram(f); }
void command3Click(Form1&) {}
void command4Click(Form1&) {}
} // namespace kx::draw
