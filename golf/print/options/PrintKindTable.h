#pragma once

#include "golf/ui/dialogs/PrintRequest.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace golf {

class GolfFile;
class PrintDocument;

// Which print kinds a print object offers and what builds each kind's job:
// one row per exact class of print object (the class it was given as; a
// subclass matches nothing), its kinds in order, the first the one a Print
// button previews. The lists' kinds are built in;
// the subsystems that own the other print-outs (records, graphs, the
// match-play draw) add theirs at start-up.
class PrintKindTable
{
public:
    // The job of a kind, eager or lazy; none when the object or the file
    // does not give one.
    using Builder
        = std::function<std::unique_ptr<PrintDocument>(const PrintObject &printObject, GolfFile *file)>;
    // The same for an object of class T, never called without one.
    template <typename T>
    using BuilderOf
        = std::function<std::unique_ptr<PrintDocument>(const std::shared_ptr<T> &object, GolfFile *file)>;

    struct Kind
    {
        QString label;
        // None for a kind offered without a job behind it.
        Builder build;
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
    template <typename T> void addKind(const QString &className, const QString &label, BuilderOf<T> build)
    {
        Builder typed;
        if (build) {
            typed = [build = std::move(build)](
                        const PrintObject &printObject, GolfFile *file) -> std::unique_ptr<PrintDocument> {
                const std::shared_ptr<T> object = printObject.as<T>();
                return object ? build(object, file) : nullptr;
            };
        }
        addKind(std::type_index(typeid(T)), className, { label, std::move(typed) });
    }

    // The kinds' labels for an object; none for a class not in the table.
    QStringList kindsFor(const PrintObject &printObject) const;
    // The kind of that label for the object's class; none when it has none.
    const Kind *find(const PrintObject &printObject, const QString &label) const;
    // The job of the kind of that label; none when the object's class has
    // no such kind or the kind gives no job.
    std::unique_ptr<PrintDocument> build(
        const PrintObject &printObject, const QString &label, GolfFile *file) const;
    const std::vector<Row> &rows() const { return table; }

private:
    void addKind(std::type_index type, const QString &className, Kind kind);
    const Row *rowFor(const PrintObject &printObject) const;

    std::vector<Row> table;
};

} // namespace golf
