/*
 * Builds the text from nine dashes, filling in the permission letters first and the special bits
 * over them.
 */
#include "Permissions.h"

QString Permissions::string(int mode)
{
    QString text(9, u'-');
    const char letters[] = "rwx";
    for (int i = 0; i < 9; ++i) {
        if (mode & (0400 >> i))
            text[i] = QLatin1Char(letters[i % 3]);
    }
    // `place` is an execute position, and 0100 >> (place - 2) is its bit: 04755 gives “rwsr-xr-x”,
    // 04644 gives “rwSr--r--”.
    const auto special = [&](int bit, int place, QChar lower, QChar upper) {
        if (mode & bit)
            text[place] = (mode & (0100 >> (place - 2))) ? lower : upper;
    };
    special(04000, 2, u's', u'S');
    special(02000, 5, u's', u'S');
    special(01000, 8, u't', u'T');
    return text;
}
