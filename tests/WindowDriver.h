#pragma once

#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

// Drives a window as its user does: controls are found by objectName and
// reached with real mouse and key events, so a test fails where a user
// would see the fault. A name that finds no control, or more than one, ends
// the test program at once: the test itself is wrong then.
class WindowDriver {
public:
    explicit WindowDriver(QWidget* window) : m_window(window) {}

    template <class T = QWidget> T* find(const QString& name) const {
        const QList<T*> found = m_window->findChildren<T*>(name);
        if (found.size() != 1)
            qFatal("WindowDriver: %lld controls named \"%s\" of that kind in %s",
                   static_cast<long long>(found.size()), qPrintable(name),
                   qPrintable(m_window->objectName()));
        return found.first();
    }

    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = {}) {
        QWidget* w = find(name);
        QTest::mouseClick(target(w), button, keys, spot(w));
    }
    void rightClick(const QString& name) { click(name, Qt::RightButton); }
    void doubleClick(const QString& name) {
        QWidget* w = find(name);
        // As the window system delivers it: a click, then the second press
        // arrives as a double click.
        QTest::mouseDClick(target(w), Qt::LeftButton, {}, spot(w));
    }
    // The pointer moved onto the middle of the control.
    void hover(const QString& name) {
        QWidget* w = find(name);
        QTest::mouseMove(target(w), spot(w));
    }
    // Keys pressed while the control has the focus.
    void keyClick(const QString& name, Qt::Key key, Qt::KeyboardModifiers keys = {}) {
        QWidget* w = focused(name);
        QTest::keyClick(w, key, keys);
    }
    // Typed at the end of what the box holds (a drop-down box's text field
    // for one that can be typed in).
    void type(const QString& name, const QString& text) {
        QWidget* w = focused(name);
        if (auto* box = qobject_cast<QLineEdit*>(w))
            box->end(false);
        QTest::keyClicks(w, text);
    }
    // The entry at a position chosen with the mouse: in a list by clicking
    // it, in a drop-down list by opening it and clicking the entry.
    void choose(const QString& name, int row) {
        QWidget* w = find(name);
        if (auto* list = qobject_cast<QListView*>(w)) {
            const QModelIndex entry = list->model()->index(row, 0);
            QVERIFY2(entry.isValid(), qPrintable(name));
            list->scrollTo(entry);
            const QRect r = list->visualRect(entry);
            // Right of any check mark, on the entry's text.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 4, r.center().y()));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QVERIFY2(row >= 0 && row < combo->count(), qPrintable(name));
            combo->showPopup();
            QAbstractItemView* view = combo->view();
            QVERIFY(QTest::qWaitForWindowExposed(view->window()));
            const QRect r = view->visualRect(combo->model()->index(row, combo->modelColumn()));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        } else {
            QFAIL(qPrintable(name + QStringLiteral(" is no list")));
        }
    }
    // A page of a tab strip, by a click on its tab.
    void showPage(const QString& tabs, int page) {
        QTabBar* bar = find<QTabWidget>(tabs)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }

    // Where the pointer goes over a control, in the widget that takes the
    // events: lists take their mouse events in the viewport.
    static QWidget* target(QWidget* w) {
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            return view->viewport();
        return w;
    }
    // Check and option buttons react on their mark; other controls anywhere.
    static QPoint spot(QWidget* w) {
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            return QPoint(8, w->height() / 2);
        return target(w)->rect().center();
    }

private:
    QWidget* focused(const QString& name) {
        QWidget* w = find(name);
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
            w = combo->lineEdit();
        w->setFocus(Qt::OtherFocusReason);
        return w;
    }

    QWidget* m_window;
};
