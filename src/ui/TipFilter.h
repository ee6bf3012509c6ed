#pragma once

#include "Tips.h"

#include <QObject>
#include <functional>

class QWidget;

// Shows the tip of the control under the pointer at every movement of the
// pointer over the window's client area, also when it is shown already. A
// disabled control counts as what lies beneath it (its frame, its page, the
// window's surface); a control without a tip leaves the status window as it
// is. The parts a control is made of (a list's viewport, a drop-down box's
// text field, the tab strip's bar and pages) count as the control.
class TipFilter : public QObject {
    Q_OBJECT
public:
    using Show = std::function<void(const Tips::Row&)>;
    // Watches the surface and every widget in it.
    TipFilter(QWidget* surface, Show show);

    // The control whose tip the pointer over w shows, null for none.
    const Tips::Row* rowFor(QWidget* w) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The named control that w is, or is a part of.
    QWidget* controlOf(QWidget* w) const;

    QWidget* m_surface;
    Show m_show;
};
