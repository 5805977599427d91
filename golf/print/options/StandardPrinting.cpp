/*
 * Hands StandardDialog a pointer to one function-static handler, which therefore stays valid after
 * this returns.
 */
#include "golf/print/options/StandardPrinting.h"

#include "golf/print/options/StandardPrintRequest.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

void registerStandardPrinting()
{
    static StandardPrintRequest handler;
    StandardDialog::setPrintRequest(&handler);
}

} // namespace golf
