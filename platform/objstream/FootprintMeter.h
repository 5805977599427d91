/*
 * Sums the memory of a record graph without producing a stream. The caller passes a root to a
 * write method and then reads the total. Both the total and the set of visited objects last as
 * long as the meter, so roots measured by one meter count what they share once.
 */
#pragma once

#include "platform/objstream/ClassForm.h"
#include "platform/objstream/ClassRegistry.h"

#include <QString>

#include <optional>
#include <unordered_set>
#include <vector>

namespace platform::objstream {

// Walks a record and everything it refers to through the field bindings,
// adding up what it takes in memory, in the reader's charges.
class FootprintMeter final : public ValueOutput
{
public:
    explicit FootprintMeter(const ClassRegistry &registry)
        : registry(registry)
    {
    }

    qint64 total = 0;

    // Scalars and dates add nothing of their own; writeRecord charges the record as a whole.
    void writeInt8(qint8) override { }
    void writeInt16(qint16) override { }
    void writeChar16(char16_t) override { }
    void writeInt32(qint32) override { }
    void writeInt64(qint64) override { }
    void writeFloat32(float) override { }
    void writeFloat64(double) override { }
    void writeBoolean(bool) override { }
    void writeDate(std::optional<qint64>) override { }

    void writeText(const QString &text) override;
    void writeRecord(const Storable *record) override;
    void writeList(ListClass, const ListView &list) override;
    void writePrimitiveArray(char, const PrimitiveElements *elements) override;
    void writeRecordArray(const QString &, const std::vector<const Storable *> *elements) override;
    void writeTextArray(const std::vector<QString> *elements) override;

private:
    const ClassRegistry &registry;
    // Addresses of counted records and lists. The objects must stay alive between calls, or a new
    // one at a reused address would be skipped.
    std::unordered_set<const void *> seen;
};

} // namespace platform::objstream
