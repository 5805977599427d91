/*
 * Removes the practice card picked in the base dialog; the panel's copy is ignored and commit
 * reports no error.
 */
#include "golf/screens/cards/PracticeCardDelete.h"

#include "golf/screens/cards/PracticeCardRules.h"

namespace golf {

PracticeCardDelete::PracticeCardDelete(QWidget *owner, int x, int y, GolfFilePtr file)
    : PracticeCardSelection(owner, x, y, std::move(file), QStringLiteral("Delete Practice Card"),
        QStringLiteral("PracticeCardDelete"), DialogMode::Delete, QStringLiteral("Delete"))
{
    start(*this, Layout::PlaceThenShow);
}

std::optional<ErrorMessage> PracticeCardDelete::commit(GolfCard &, GolfFile &file)
{
    // The stored record itself is passed, because remove looks for that very object.
    PracticeCardRules::remove(file, getRecord());
    return std::nullopt;
}

} // namespace golf

#include "moc_PracticeCardDelete.cpp"
