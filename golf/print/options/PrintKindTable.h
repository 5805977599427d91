#pragma once

#include <QString>
#include <QStringList>

#include <any>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace golf {

class GolfFile;
class GolfPrint;
class PrintDocument;

// Which print kinds a print object offers and what builds each kind's job:
// one row per exact class of print object (held in the print object as its
// own std::shared_ptr type; a subclass matches nothing), its kinds in order,
// the first the one a Print button previews. The lists' kinds are built in;
// the subsystems that own the other print-outs (records, graphs, the
// match-play draw) add theirs at start-up.
class PrintKindTable
{
public:
    using Builder = std::function<std::unique_ptr<GolfPrint>(const std::any &printObject, GolfFile *file)>;
    // A job of any kind, lazy ones included.
    using DocumentBuilder
        = std::function<std::unique_ptr<PrintDocument>(const std::any &printObject, GolfFile *file)>;

    struct Kind
    {
        QString label;
        // None for a kind offered without a job behind it.
        Builder build;
        // For a kind whose job is not an eager one (when build is none).
        DocumentBuilder buildDocument = nullptr;
    };
    struct Row
    {
        std::type_index type;
        QString className;
        std::vector<Kind> kinds;
    };

    // The list kinds: course, player, card and all-competitions lists.
    PrintKindTable();

    // The program's one table.
    static PrintKindTable &program();

    // Appends a kind to the row of class T, making the row when needed; a
    // label the row already has is not added again, so a subsystem's list
    // may be added more than once.
    template <typename T> void addKind(const QString &className, Kind kind)
    {
        addKind(std::type_index(typeid(std::shared_ptr<T>)), className, std::move(kind));
    }
    void addKind(std::type_index type, const QString &className, Kind kind);

    // The kinds' labels for an object; none for a class not in the table.
    QStringList kindsFor(const std::any &printObject) const;
    // The kind of that label for the object's class; none when it has none.
    const Kind *find(const std::any &printObject, const QString &label) const;
    const std::vector<Row> &rows() const { return table; }

private:
    const Row *rowFor(const std::any &printObject) const;

    std::vector<Row> table;
};

} // namespace golf
