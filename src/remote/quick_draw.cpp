#include "remote/quick_draw.h"

namespace kx::remote {
void quick(Form1&) {}
} // namespace kx::remote
