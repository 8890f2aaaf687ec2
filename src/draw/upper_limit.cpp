#include "draw/upper_limit.h"

#include "core/number_text.h"

namespace kx::draw {
std::optional<double> upperLimit(const Form1& f) { return textToNumber(f.Text1.text()); }
void text1LostFocus(Form1&) {}
} // namespace kx::draw
