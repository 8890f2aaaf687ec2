// The Form1 record, above the interfaces.
#pragma once

#include "platform/platform.h"
