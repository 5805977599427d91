#pragma once

#include <QFont>
#include <QTableView>

#include <optional>

namespace golf {

// A skin table: no grid lines, the skin's table, selection and header
// colours, the text field font in the body and the label font in the header. View tables extend it with
// their own cell painting.
class StandardTable : public QTableView
{
    Q_OBJECT
public:
    explicit StandardTable(QWidget *parent = nullptr);
    explicit StandardTable(QAbstractItemModel *model, QWidget *parent = nullptr);

    void setStandard();
    // The look of the tables that list records: whole rows selected, read-only, a vertical scroll bar always
    // and no horizontal one, the body drawn by StandardTableCellRenderer.
    void setRecordLook();

    // The face the cells are drawn in: the table's own unless a delegate
    // draws them in another, set here so that a cut is measured in it.
    QFont cellFont() const { return ownCellFont.value_or(font()); }
    void setCellFont(const QFont &face) { ownCellFont = face; }

protected:
    // A cell whose value is wider than its column shows the whole value as
    // its tool tip, unless the model gives one of its own.
    bool viewportEvent(QEvent *event) override;

private:
    std::optional<QFont> ownCellFont;
};

} // namespace golf
