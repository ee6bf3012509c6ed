#pragma once

// A main window on the Maps page over a catalogue in a temporary program
// folder, for the tests of the Selected list, the map pop-up menu and the
// map dialog.

#include "CatalogueFiles.h"
#include "CatalogueFixtures.h"
#include "MainWindow.h"
#include "MapNameList.h"
#include "MapRecordFile.h"
#include "ScriptedPrompter.h"
#include "SequenceRandom.h"
#include "TextRules.h"
#include "WindowDriver.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>

class SelectedMapsFixture {
public:
    // files: one record per name (an empty name is a deleted record);
    // selection: the lines of mapsel.txt, none when empty.
    explicit SelectedMapsFixture(const QStringList& files, const QByteArray& selection = {},
                                 QList<double> random = {})
        : SelectedMapsFixture(Fixtures::catalogue(files), selection, std::move(random)) {}
    // The same over a catalogue given as its bytes.
    SelectedMapsFixture(const QByteArray& catalogue, const QByteArray& selection, QList<double> random = {})
        : m_random(std::move(random)) {
        m_ctx.prompter = &prompter;
        m_ctx.settings = &settings;
        m_ctx.random = &m_random;
        m_ctx.factoryDir = m_program.path();
        m_ctx.dataDir = m_program.path();
        QVERIFY(Fixtures::writeBytes(mapsDat(), catalogue));
        if (!selection.isEmpty())
            QVERIFY(Fixtures::writeBytes(m_program.path() + QStringLiteral("/mapsel.txt"), selection));
        window = std::make_unique<MainWindow>(m_ctx);
        MainWindow& w = *window;
        w.endProgram = [] {};
        w.connectCatalogue();
        w.connectSelectedMaps();
        // The map editor's click in either list, as every caller relies on
        // it; each click is noted.
        const auto noted = [this](QListView* list, void (MainWindow::*click)()) {
            window->onClick(list, [this, list, click] {
                clicks << list->objectName() + u' ' + list->currentIndex().data().toString();
                (window.get()->*click)();
            });
        };
        noted(w.MapList, &MainWindow::MapList_Click);
        noted(w.SelMap, &MainWindow::SelMap_Click);
        w.connectMenus();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The Maps page, by a click on its tab.
        WindowDriver(&w).showPage(QStringLiteral("SSTab1"), 2);
        w.LoadMaps();
        clicks.clear();
    }

    QString mapsDat() const { return CatalogueFiles::mapsDat(m_program.path()); }
    QString programFile(const QString& name) const { return m_program.path() + u'/' + name; }

    static QStringList entries(const QListView* list) {
        QStringList out;
        const QAbstractItemModel* model = list->model();
        for (int i = 0; i < model->rowCount(); ++i)
            out.append(model->index(i, 0).data().toString());
        return out;
    }
    QList<int> highlighted() const {
        QList<int> out;
        for (int i = 0; i < window->MapList->count(); ++i)
            if (window->MapList->isRowSelected(i))
                out.append(i);
        return out;
    }

    // Setting up a state, not under test: no handler runs.
    void setSelected(const QStringList& selected, int position) {
        MainWindow::Quiet quiet(*window);
        window->SelMap->clear();
        window->SelMap->addItems(selected);
        window->SelMap->setCurrentRow(position, QItemSelectionModel::ClearAndSelect);
        if (position < 0)
            window->SelMap->clearSelection();
    }
    void setHighlighted(const QList<int>& rows) {
        MainWindow::Quiet quiet(*window);
        window->MapList->clearSelection();
        for (int row : rows)
            window->MapList->setRowSelected(row, true);
    }

    WindowDriver driver() { return WindowDriver(window.get()); }

    // A click on an entry, with the keys held.
    void clickEntry(QListView* list, int row, Qt::KeyboardModifiers keys = {}) {
        const QRect r = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, r.center());
    }
    // As the window system delivers it: a click, then the second press as a
    // double click (QTest sends a widget only the latter).
    void doubleClickEntry(QListView* list, int row) {
        const QRect r = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, r.center());
    }

    // The right button on the Available list, then the menu item chosen with
    // the mouse (none: the menu is left open).
    void popUp(const char* item = nullptr) {
        MapNameList* list = window->MapList;
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, QPoint(10, 4));
        QMenu* menu = window->mnuMapList;
        QVERIFY(menu->isVisible());
        if (!item)
            return;
        QAction* action = window->menuAction(item);
        QVERIFY(action && action->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QVERIFY(!menu->isVisible());
    }

    ScriptedPrompter prompter;
    MemorySettingsStore settings;
    std::unique_ptr<MainWindow> window;
    QStringList clicks;

private:
    QTemporaryDir m_program;
    SequenceRandom m_random;
    AppContext m_ctx;
};
