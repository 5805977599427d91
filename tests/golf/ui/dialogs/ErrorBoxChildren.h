#pragma once

#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// ErrorBox's child widgets, for its tests.
template <> struct Children<ErrorBox>
{
    static StandardButton *getCancelButton(const ErrorBox &s) { return s.cancelButton; }
    static QPlainTextEdit *getErrorMessageArea(const ErrorBox &s) { return s.ErrorMessageArea; }
    static QLabel *getImage(const ErrorBox &s) { return s.image; }
    static StandardButton *getNoSaveButton(const ErrorBox &s) { return s.noSaveButton; }
    static StandardButton *getOkButton(const ErrorBox &s) { return s.okButton; }
    static StandardButton *getSaveAsButton(const ErrorBox &s) { return s.saveAsButton; }
    static StandardButton *getSaveButton(const ErrorBox &s) { return s.saveButton; }
};

} // namespace golf
