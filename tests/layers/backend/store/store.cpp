// A logic file that reaches into the Win32 backend: the layer check must refuse it, although the backend
// lives under platform/ like the interfaces.
#include "platform/platform.h"
#include "platform/win32/win32_shared.h"
