#pragma once

#include <QString>

#include <functional>

// One row of the command palette: what it shows, its usage key and what it runs.
struct PaletteItem
{
    QString section; // the heading it is listed under
    QString title;
    QString detail;  // a menu path or a folder, shown dimmer
    QString keys;    // the key binding in force, empty for none
    QString key;     // usage key for the frecency store
    bool enabled = true;
    std::function<void()> run;
};
