#include "Operations/ItemFailure.h"
