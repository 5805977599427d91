#pragma once

class QWidget;

namespace golf {

class ApplicationPropertiesLocal;

// Saves the local settings file and, when it cannot be written, says so in
// the message box: the choice then holds only until the program ends.
class SettingsSaveReport
{
public:
    SettingsSaveReport() = delete;

    static bool save(const ApplicationPropertiesLocal &local, QWidget *over);
};

} // namespace golf
