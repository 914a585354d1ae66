#pragma once

// Readable gtest output for keys and strokes, as their binding texts.
#include "Config/KeyStroke.h"

#include <ostream>

inline void PrintTo(const Key &key, std::ostream *os)
{
    *os << key.bindingName().toStdString();
}

inline void PrintTo(const KeyStroke &stroke, std::ostream *os)
{
    *os << stroke.bindingName().toStdString();
}
