// The quick draw: a number drawn and shown over the slideshow at once, without taking the focus, and the way
// back. The clicker's gesture asks for it; the panel stays in full view until the return.
#pragma once

#include "form/form1.h"
#include "form/rows.h"

namespace kx::program {

// A number drawn and committed at once, the panel down and more opaque over whatever is in front; the focus
// stays where it was and goes back there at the return.
void quickDraw(Form1& f);

// The poll is back: it rolls the panel up and hands the focus to the slideshow.
void returnFromQuickDraw(Form1& f);

// The clicker's gesture and its return.
std::span<const Row> quickDrawRows();

} // namespace kx::program
