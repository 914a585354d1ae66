#pragma once

#include <QString>

namespace VennadelTest {

// Points XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and HOME at a private temporary folder that lives as
// long as the test process, and selects a UTF-8 LC_CTYPE (libarchive and file names need one; CI runs in "C").
// Called by the test mains before anything else.
void isolateProcess();

// The private folder made by isolateProcess().
QString sandboxRoot();

} // namespace VennadelTest
