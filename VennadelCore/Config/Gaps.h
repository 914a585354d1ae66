#pragma once

// The spacing between tiles (`inner`) and around them (`outer`), in device-independent pixels.
struct Gaps
{
    double inner = 4;
    double outer = 8;

    friend bool operator==(const Gaps &, const Gaps &) = default;
};
