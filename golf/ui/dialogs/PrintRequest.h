#pragma once

#include <any>

namespace golf {

class StandardDialog;

// What a dialog's Print button prints: the record, list or graph, held as
// its own shared pointer type so that printing can tell its exact class.
// Empty: the dialog has no Print button.
using PrintObject = std::any;

// The printing side of the Print button. The printing library installs its
// one implementation with StandardDialog::setPrintRequest; until then the
// button does nothing.
class PrintRequest
{
public:
    virtual ~PrintRequest() = default;

    // The Print button of `dialog` was pressed; its print object, data file,
    // owner frame and position say what to print and where to open.
    virtual void print(StandardDialog &dialog) = 0;
};

} // namespace golf
