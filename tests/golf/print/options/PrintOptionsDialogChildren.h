/*
 * Gives tests read access to the dialog's Cancel and OK buttons through a shared template,
 * returning the pointers the dialog itself holds.
 */
#pragma once

#include "golf/print/options/PrintOptionsDialog.h"
#include "platform/Children.h"

// PrintOptionsDialog's child widgets, for its tests.
template <> struct platform::Children<golf::PrintOptionsDialog>
{
    static golf::StandardButton *getCancelButton(const golf::PrintOptionsDialog &s) { return s.cancelButton; }
    static golf::StandardButton *getOkButton(const golf::PrintOptionsDialog &s) { return s.okButton; }
};
