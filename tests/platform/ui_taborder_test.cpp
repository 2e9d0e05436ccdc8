// Tab walks a form in the order its layouts place the controls (a column whole before the next, a
// grid row by row), or in the form's own entry order first.
#include "uitest_fixture.h"

#include "platform/ui/TabOrder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace uitest;

namespace {

// Two columns side by side: on the left two boxes one under the other, on the right a group with a
// grid of two rows (two boxes, then an editable list box); a button below both. The controls are
// made in an order unlike the page's, as forms often make them.
struct Columns : ui::Form {
    Columns() {
        btn = make<QPushButton>("btn");
        combo = make<QComboBox>("combo");
        combo->setEditable(true);
        b2 = make<QLineEdit>("b2");
        a2 = make<QLineEdit>("a2");
        b1 = make<QLineEdit>("b1");
        a1 = make<QLineEdit>("a1");
        auto* root = new QVBoxLayout(this);
        auto* columns = new QHBoxLayout;
        root->addLayout(columns);
        auto* left = new QVBoxLayout;
        left->addWidget(new QLabel(QStringLiteral("Kiri"), this));
        left->addWidget(a1);
        left->addWidget(a2);
        columns->addLayout(left);
        auto* group = new QGroupBox(QStringLiteral("Kanan"), this);
        auto* grid = new QGridLayout(group);
        grid->addWidget(combo, 1, 0, 1, 2);   // added before the first row
        grid->addWidget(b1, 0, 0);
        grid->addWidget(b2, 0, 1);
        columns->addWidget(group);
        root->addWidget(btn);
    }
    template <class T>
    T* make(const char* name) {
        auto* w = new T(this);
        w->setObjectName(QString::fromLatin1(name));
        return w;
    }
    QLineEdit *a1, *a2, *b1, *b2;
    QComboBox* combo;
    QPushButton* btn;
};

// The names of the controls Tab reaches from `from`, one lap.
QStringList lap(QWidget* from, int steps) {
    QStringList names;
    QWidget* w = from;
    for (int i = 0; i < steps; ++i) {
        do w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->objectName().size());
        names << w->objectName();
    }
    return names;
}

class TabOrderTest : public UiTest {};

TEST_F(TabOrderTest, TabWalksAColumnWholeThenTheNextAndAGridRowByRow) {
    auto* f = forms::get<Columns>();
    f->show();
    EXPECT_EQ(ui::layoutOrder(f), (QList<QWidget*>{f->a1, f->a2, f->b1, f->b2, f->combo, f->btn}));
    EXPECT_EQ(lap(f->a1, 6), QStringList({"a2", "b1", "b2", "combo", "btn", "a1"}));
}

TEST_F(TabOrderTest, AnEntryOrderComesFirstAndTheRestFollowInLayoutOrder) {
    auto* f = forms::get<Columns>();
    f->setEntryOrder({f->b1, f->a1});
    f->show();
    EXPECT_EQ(lap(f->b1, 6), QStringList({"a1", "a2", "b2", "combo", "btn", "b1"}));
}

}  // namespace
