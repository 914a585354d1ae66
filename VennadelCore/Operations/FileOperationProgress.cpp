#include "Operations/FileOperationProgress.h"
