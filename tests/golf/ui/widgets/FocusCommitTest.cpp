// A field commits its text when the user moves the focus away; hiding or
// destroying its window under it commits nothing, since by then the dialog
// that listens may be closed or half destroyed.

#include "golf/ui/widgets/StandardPassword.h"
#include "golf/ui/widgets/StandardTextArea.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace golf {
namespace {

struct Field
{
    const char *what;
    std::function<QWidget *(QWidget *, int *)> make;
};

template <typename W> QWidget *counting(QWidget *parent, int *lost)
{
    auto *field = new W(parent);
    QObject::connect(field, &W::focusLost, [lost] { ++*lost; });
    return field;
}

const Field fields[] = {
    { "text field", counting<StandardTextField> },
    { "text area", counting<StandardTextArea> },
    { "password", counting<StandardPassword> },
};

TEST(FocusCommit, MovingTheFocusAwayCommitsAndClosingTheWindowDoesNot)
{
    for (const Field &f : fields) {
        SCOPED_TRACE(f.what);
        int lost = 0;
        auto dialog = std::make_unique<QDialog>();
        QWidget *field = f.make(dialog.get(), &lost);
        auto *other = new QLineEdit(dialog.get());
        field->setGeometry(0, 0, 100, 20);
        other->setGeometry(0, 30, 100, 20);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        field->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(field->hasFocus());

        other->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(lost, 1);

        field->setFocus();
        QApplication::processEvents();
        dialog->hide();
        QApplication::processEvents();
        EXPECT_EQ(lost, 1);

        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        field->setFocus();
        QApplication::processEvents();
        dialog.reset();
        EXPECT_EQ(lost, 1);
    }
}

} // namespace
} // namespace golf
