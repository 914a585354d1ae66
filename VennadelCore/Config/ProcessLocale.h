#pragma once

// The process's character type for C libraries (libarchive, iconv, the C library's multibyte calls).
class ProcessLocale
{
public:
    // Keeps the user's LC_CTYPE when it is UTF-8 and otherwise selects "C.UTF-8", so file names and archive
    // entries outside ASCII convert in every session, the C locale of a service or CI included. Call it after
    // the Qt application object exists: its constructor resets the locale from the environment.
    static void ensureUtf8CharacterType();
};
