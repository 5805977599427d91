/*
 * Extends the registry of golf record classes with the file properties, once on first call, and
 * gives every caller that same instance.
 */
#include "golf/shell/DataFileClasses.h"

#include "golf/model/GolfRecordClasses.h"
#include "golf/shell/GolfFileProperties.h"

namespace golf {

const platform::objstream::ClassRegistry &dataFileClasses()
{
    static const platform::objstream::ClassRegistry classes = [] {
        auto registry = golfRecordClasses();
        registry.add(GolfFileProperties::storedForm());
        return registry;
    }();
    return classes;
}

} // namespace golf
