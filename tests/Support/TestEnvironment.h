#pragma once

#include <QString>

namespace VennadelTest {

// Points XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and HOME at a private temporary folder that lives as
// long as the test process, and gives started programs a UTF-8 LC_CTYPE. Called by the test mains before
// anything else; they select the process's own UTF-8 character type after creating the Qt application.
void isolateProcess();

// The private folder made by isolateProcess().
QString sandboxRoot();

} // namespace VennadelTest
