#pragma once

#include <QString>

namespace golf {

// One entry of the lists from which a draw is made by hand: a competitor, a
// tie or a bye. Not stored.
class GolfMatchPlayDrawSlip
{
public:
    GolfMatchPlayDrawSlip() = default;
    GolfMatchPlayDrawSlip(const QString &name, int thisTie, int parent1, int parent2);

    QString toString() const { return name; }

    // Byes first (equal among themselves), then the names in case-sensitive
    // text order: negative, 0 or positive.
    int compareTo(const GolfMatchPlayDrawSlip &other) const;
    bool operator<(const GolfMatchPlayDrawSlip &other) const { return compareTo(other) < 0; }

    const QString &getName() const { return name; }
    void setName(const QString &text) { name = text; }
    int getThisTie() const { return thisTie; }
    int getParent1() const { return parent1; }
    void setParent1(int n) { parent1 = n; }
    int getParent2() const { return parent2; }
    void setParent2(int n) { parent2 = n; }

private:
    QString name = QStringLiteral("");
    int thisTie = 0;
    int parent1 = 0;
    int parent2 = 0;
};

} // namespace golf
