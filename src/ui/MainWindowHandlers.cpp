// The handler helpers: the one place where Qt's signals and mouse events
// become the registered click, change, mouse and page-change handlers, and
// where writes from code run them.
#include "MainWindow.h"

#include "FieldRules.h"
#include "FileListing.h"
#include "MapNameList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

// Registers a control once, whichever on... method names it first; m_connected turns later calls
// away, since a second connect would run the handler twice for one user action. The first matching
// branch decides which signals count as a click or a change. The lambdas look the handler up when
// the signal arrives, so one registered later is found without connecting again.
void MainWindow::connectUserSignals(QObject* control) {
    if (m_connected.contains(control))
        return;
    m_connected.insert(control, true);

    if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        connect(tabs, &QTabWidget::currentChanged, this, [this](int page) {
            const int previous = m_shownPage;
            // Recorded even while quiet, so that the next change by the user reports the right
            // page as previous.
            m_shownPage = page;
            if (m_quiet == 0 && m_pageChange)
                m_pageChange(previous);
        });
        tabs->tabBar()->installEventFilter(this);
        return;
    }
    // Check boxes and radio buttons are QAbstractButtons too, so both casts must come before that
    // one, or they would be connected to the wrong signal.
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        connect(check, &QCheckBox::stateChanged, this, [this, check](int) {
            if (m_quiet == 0)
                runClick(check);
        });
        return;
    }
    if (auto* option = qobject_cast<QRadioButton*>(control)) {
        connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
            // Selecting one button clears another and both emit toggled; testing "on" leaves one
            // click, for the button now selected.
            if (on && m_quiet == 0)
                runClick(option);
        });
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        // No quiet test here: Qt does not emit clicked when code calls setChecked().
        connect(button, &QAbstractButton::clicked, this, [this, button] { runClick(button); });
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo](int) {
            if (m_quiet == 0)
                runClick(combo);
        });
        // Edited text counts as a change, a picked entry as a click; in an editable box one pick
        // can raise both signals.
        connect(combo, &QComboBox::editTextChanged, this, [this, combo](const QString&) {
            if (m_quiet == 0)
                runChange(combo);
        });
        return;
    }
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        connect(list, &QListWidget::currentRowChanged, this, [this, list](int) {
            if (m_quiet == 0)
                runClick(list);
        });
        list->viewport()->installEventFilter(this);
        return;
    }
    if (auto* list = qobject_cast<MapNameList*>(control)) {
        connect(list, &MapNameList::currentRowChanged, this, [this, list](int) {
            if (m_quiet == 0)
                runClick(list);
        });
        list->viewport()->installEventFilter(this);
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString&) {
            if (m_quiet == 0)
                runChange(edit);
        });
        // A line edit has no click signal; its click comes from the mouse release in eventFilter.
        edit->installEventFilter(this);
        return;
    }
    // Labels, frames and panels: clicks come from their mouse events.
    control->installEventFilter(this);
}

// Qt calls this before the watched widget handles the event, and both returns pass it on to the
// base class, so a handler runs first and the widget then acts as usual. A mouse-down handler on a
// list therefore still finds the entry that was current before the press.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this) {
        if (event->type() == QEvent::Show && !m_placed) {
            m_placed = true;
            // The size must be settled first, because the centring below depends on it.
            adjustSize();
            // Shifts the window by the distance between the two centres. With an available area of
            // 1920 x 1040 at 0,0 and an 800 x 600 frame at 100,100 the centres are 959,519 and
            // 499,399, so the window moves to 560,220.
            if (const QScreen* screen = QGuiApplication::primaryScreen())
                move(screen->availableGeometry().center() - frameGeometry().center() + pos());
        }
        return QMainWindow::eventFilter(watched, event);
    }
    QObject* control = watched;
    // Lists get their mouse events through the viewport, the tab strip
    // through its bar.
    if (auto* parentList = qobject_cast<QListView*>(watched->parent());
        parentList && parentList->viewport() == watched)
        control = parentList;
    if (SSTab1 && watched == SSTab1->tabBar())
        control = SSTab1;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (auto it = m_mouseDown.constFind(control); it != m_mouseDown.constEnd() && *it)
            (*it)(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (auto it = m_mouseUp.constFind(control); it != m_mouseUp.constEnd() && *it)
            (*it)(me);
        // Widgets without a click signal of their own.
        const bool ownSignal = qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
                               qobject_cast<QListView*>(control) || qobject_cast<QTabWidget*>(control);
        auto* w = qobject_cast<QWidget*>(control);
        // Dragging off the widget before letting go is no click. Lists and the tab strip are ruled
        // out by ownSignal, so control is the watched widget here and the position is in its own
        // coordinates.
        if (!ownSignal && me->button() == Qt::LeftButton && w && w->rect().contains(me->position().toPoint()))
            runClick(control);
        break;
    }
    // The second press of a double click arrives as this event instead of a press, so the
    // mouse-down handler does not run for it; its release still counts above.
    case QEvent::MouseButtonDblClick:
        if (auto it = m_doubleClick.constFind(control); it != m_doubleClick.constEnd() && *it)
            (*it)();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// A control has one handler of each kind: registering again replaces the earlier one.
void MainWindow::onClick(QObject* control, Handler handler) {
    m_click.insert(control, std::move(handler));
    connectUserSignals(control);
}

void MainWindow::onChange(QObject* control, Handler handler) {
    m_change.insert(control, std::move(handler));
    connectUserSignals(control);
}

void MainWindow::onDoubleClick(QObject* control, Handler handler) {
    m_doubleClick.insert(control, std::move(handler));
    connectUserSignals(control);
    // connectUserSignals installs no filter for buttons and combo boxes, so it is done here. Where
    // one is already in place, installing it again does not make events arrive twice.
    if (auto* list = qobject_cast<QListView*>(control))
        list->viewport()->installEventFilter(this);
    else
        control->installEventFilter(this);
}

void MainWindow::onMouseDown(QObject* control, std::function<void(QMouseEvent*)> handler) {
    m_mouseDown.insert(control, std::move(handler));
    connectUserSignals(control);
    // SSTab1 is left out because its tab bar is already watched; a filter on the widget itself
    // would also report presses outside the strip.
    if (auto* list = qobject_cast<QListView*>(control))
        list->viewport()->installEventFilter(this);
    else if (control != SSTab1)
        control->installEventFilter(this);
}

void MainWindow::onMouseUp(QObject* control, std::function<void(QMouseEvent*)> handler) {
    m_mouseUp.insert(control, std::move(handler));
    connectUserSignals(control);
    if (auto* list = qobject_cast<QListView*>(control))
        list->viewport()->installEventFilter(this);
    else if (control != SSTab1)
        control->installEventFilter(this);
}

// Stores the handler but connects nothing: currentChanged is connected when another handler is
// registered for the tab widget, as connectMenus does with onMouseDown.
void MainWindow::onPageChange(std::function<void(int previous)> handler) {
    m_pageChange = std::move(handler);
}

// Does nothing for a control without a handler. It does not look at m_quiet, which lets the
// setters below hold the signals back and then run the handler exactly once.
void MainWindow::runClick(QObject* control) {
    // Copy: a handler may register another handler while it runs.
    if (auto it = m_click.constFind(control); it != m_click.constEnd() && *it) {
        const Handler h = *it;
        h();
    }
}

void MainWindow::runChange(QObject* control) {
    if (auto it = m_change.constFind(control); it != m_change.constEnd() && *it) {
        const Handler h = *it;
        h();
    }
}

// Takes 0, 1 or 2 as checkValue returns them. Returns false for other values; a value already set
// returns true without a click.
bool MainWindow::setCheck(QCheckBox* box, int value) {
    if (value < 0 || value > 2)
        return false;
    if (checkValue(box) == value)
        return true;
    {
        // The scope ends before runClick, so that widgets changed by the handler still raise their
        // own handlers.
        Quiet q(*this);
        box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    runClick(box);
    return true;
}

// Not Qt's own numbering, where partly checked is 1 and checked is 2; a plain cast would swap the
// two.
int MainWindow::checkValue(const QCheckBox* box) const {
    switch (box->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

// Runs the click for a button that becomes selected, not for one that is cleared.
void MainWindow::setOption(QRadioButton* button, bool selected) {
    if (button->isChecked() == selected)
        return;
    {
        Quiet q(*this);
        if (selected) {
            button->setChecked(true);
        } else {
            // An exclusive button cannot be cleared directly.
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }
    if (selected)
        runClick(button);
}

// A position of -1 means no entry. With three entries -1 to 2 are accepted, and -2 or 3 returns
// false with nothing changed.
bool MainWindow::setListIndex(QComboBox* list, int position) {
    if (position < -1 || position >= list->count())
        return false;
    if (list->currentIndex() == position)
        return true;
    {
        Quiet q(*this);
        list->setCurrentIndex(position);
    }
    runClick(list);
    return true;
}

bool MainWindow::setListIndex(QListView* list, int position) {
    const QAbstractItemModel* model = list->model();
    if (position < -1 || position >= model->rowCount())
        return false;
    if (list->currentIndex().row() == position)
        return true;
    {
        Quiet q(*this);
        if (position < 0) {
            // NoUpdate removes the current entry but leaves the highlight, so the selection is
            // cleared separately.
            list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            list->clearSelection();
        } else {
            list->selectionModel()->setCurrentIndex(model->index(position, 0),
                                                    QItemSelectionModel::ClearAndSelect);
        }
    }
    runClick(list);
    return true;
}

// Unlike the setters above, this does not compare first: the change handler runs even when the
// text stays the same.
void MainWindow::setBoxText(QLineEdit* box, const QString& text) {
    {
        Quiet q(*this);
        FieldRules::putText(box, text);
    }
    runChange(box);
}

void MainWindow::setBoxText(QComboBox* box, const QString& text) {
    if (!box->isEditable()) {
        // A text that is not in the list gives -1, which clears the choice. A fixed list runs the
        // click handler, not the change handler.
        setListIndex(box, box->findText(text, Qt::MatchExactly));
        return;
    }
    {
        Quiet q(*this);
        box->setEditText(text);
    }
    runChange(box);
}

// Returns false for a page out of range, including the -1 that pageOf gives for a control on no
// page.
bool MainWindow::setTab(int page) {
    if (page < 0 || page >= SSTab1->count())
        return false;
    // Read before the switch, as the handler needs the page being left.
    const int previous = SSTab1->currentIndex();
    if (previous == page)
        return true;
    {
        Quiet q(*this);
        SSTab1->setCurrentIndex(page);
    }
    m_shownPage = page;
    if (m_pageChange)
        m_pageChange(previous);
    return true;
}

// A row without an item is ignored, and no handler runs.
void MainWindow::setItemChecked(QListWidget* list, int row, bool checked) {
    if (QListWidgetItem* item = list->item(row)) {
        Quiet q(*this);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

// Refills the list without running its click handler, although clearing it can change the current
// row. The folder and pattern stay on the list as properties.
void MainWindow::setFileList(QListWidget* list, const QString& folder, const QString& pattern) {
    Quiet q(*this);
    list->setProperty("path", folder);
    list->setProperty("pattern", pattern);
    list->clear();
    list->addItems(FileListing::matching(folder, pattern));
    list->setCurrentRow(-1);
}
