// The quick draw of the presenter remote: remember the focus, draw and commit at once, more opaque.
#pragma once

#include "core/form1.h"

namespace kx::remote {

void quick(Form1& f);

} // namespace kx::remote
