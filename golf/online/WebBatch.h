#pragma once

#include "golf/online/WebValues.h"

#include <QString>

#include <vector>

namespace golf {

// Rows for one table that go to the server as one unit, and the record they
// come from (for the error list). A single-row insert is a batch of one.
struct WebBatch
{
    QString table;
    QString item;
    WebRows rows;
};
using WebBatches = std::vector<WebBatch>;

} // namespace golf
