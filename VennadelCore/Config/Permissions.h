#pragma once

#include <QString>

// The nine-letter form of a POSIX mode, as "ls -l" shows it.
class Permissions
{
public:
    // "rwxr-xr-x" for 0755; setuid and setgid show "s" in the owner's and group's execute places, sticky "t"
    // in the others'; upper case ("S", "T") when that execute bit is off.
    static QString string(int mode);
};
