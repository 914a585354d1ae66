#include "Operations/ConflictResolution.h"
