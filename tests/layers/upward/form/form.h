// A form file that reaches up into program/: the layer check must refuse it.
#pragma once

#include "program/startup.h"
