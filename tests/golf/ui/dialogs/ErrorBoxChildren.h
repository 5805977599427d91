/*
 * Gives tests the widget pointers a message box holds, by specializing platform::Children for it.
 * The pointers are the box's own, so they are good only while the box lives. Include this before
 * the first use of Children<ErrorBox>, since a specialization must be declared before it is
 * needed.
 */
#pragma once

#include "golf/ui/dialogs/ErrorBox.h"
#include "platform/Children.h"

// ErrorBox's child widgets, for its tests.
template <> struct platform::Children<golf::ErrorBox>
{
    static golf::StandardButton *getCancelButton(const golf::ErrorBox &s) { return s.cancelButton; }
    static QPlainTextEdit *getErrorMessageArea(const golf::ErrorBox &s) { return s.ErrorMessageArea; }
    static QLabel *getImage(const golf::ErrorBox &s) { return s.image; }
    static golf::StandardButton *getNoSaveButton(const golf::ErrorBox &s) { return s.noSaveButton; }
    static golf::StandardButton *getOkButton(const golf::ErrorBox &s) { return s.okButton; }
    static golf::StandardButton *getSaveAsButton(const golf::ErrorBox &s) { return s.saveAsButton; }
    static golf::StandardButton *getSaveButton(const golf::ErrorBox &s) { return s.saveButton; }
};
