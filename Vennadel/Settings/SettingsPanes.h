#pragma once

#include <QCoreApplication>

class SettingsForm;

// The rows of the four form panes of the settings window, in order.
class SettingsPanes
{
    Q_DECLARE_TR_FUNCTIONS(SettingsPanes)

public:
    static void general(SettingsForm &form);
    static void appearance(SettingsForm &form);
    static void tiles(SettingsForm &form);
    static void panels(SettingsForm &form);
};
