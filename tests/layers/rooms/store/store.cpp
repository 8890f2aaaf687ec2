// A store file that climbs into the room above it: the store speaks in values and never reaches the form.
#include "form/form1.h"
