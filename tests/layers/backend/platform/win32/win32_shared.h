// A backend header that reaches up into the logic: the backends build on the interfaces alone.
#pragma once

#include "form/form1.h"
