/*
 * Measures by posing as the output that field bindings write to. writeRecord runs a record's
 * bindings, which call back into these methods for texts, lists, arrays and further records.
 * Records and lists count once by address, while texts and arrays are charged at each visit.
 */
#include "platform/objstream/FootprintMeter.h"

#include "platform/objstream/ReadCharges.h"

namespace platform::objstream {

void FootprintMeter::writeText(const QString &text)
{
    if (!text.isNull())
        total += TextCost + 2 * text.size();
}

void FootprintMeter::writeRecord(const Storable *record)
{
    // Marked before its fields are walked, so a cycle ends here and a shared record counts once.
    if (!record || !seen.insert(record).second)
        return;
    const ClassForm *form = registry.formOf(*record);
    // Charged once, from the record's own form; the loop up the superclasses adds only what their
    // fields refer to.
    total += (form ? qint64(form->recordBytes()) : UnknownRecordBytes) + BlockCost;
    for (; form; form = form->superForm()) {
        for (const auto &binding : form->fields())
            binding->write(*record, *this);
    }
}

void FootprintMeter::writeList(ListClass, const ListView &list)
{
    if (!list.list || !seen.insert(list.list).second)
        return;
    // A null element still costs its place in the list.
    total += ListCost + qint64(list.size) * ListElementCost;
    for (int i = 0; i < list.size; ++i)
        writeRecord(list.elementAt(*list.list, i));
}

void FootprintMeter::writePrimitiveArray(char, const PrimitiveElements *elements)
{
    // Ten elements of four bytes add BlockCost + 40.
    if (elements)
        total += BlockCost + elements->count * elements->elementBytes;
}

void FootprintMeter::writeRecordArray(const QString &, const std::vector<const Storable *> *elements)
{
    if (!elements)
        return;
    total += BlockCost + qint64(elements->size()) * RecordPointerCost;
    for (const Storable *element : *elements)
        writeRecord(element);
}

void FootprintMeter::writeTextArray(const std::vector<QString> *elements)
{
    if (!elements)
        return;
    total += BlockCost + qint64(elements->size()) * qint64(sizeof(QString));
    for (const QString &text : *elements)
        writeText(text);
}

} // namespace platform::objstream
