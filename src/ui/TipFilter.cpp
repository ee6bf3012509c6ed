/*
 * Watches pointer movement over a surface and its descendants and reports the tip row of the
 * control beneath. Each movement is mapped to the surface, resolved to the deepest child there,
 * then climbed to a named, enabled control whose name is looked up in the tip table.
 */
#include "TipFilter.h"

#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

TipFilter::TipFilter(QWidget* surface, Show show)
    : QObject(surface), m_surface(surface), m_show(std::move(show)) {
    // The search is recursive but leaves out the surface itself, and it is done once: a widget
    // added later is not watched.
    QList<QWidget*> watched = surface->findChildren<QWidget*>();
    watched.prepend(surface);
    for (QWidget* w : watched) {
        // Without it a widget gets no movement of a pointer with no button held.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

QWidget* TipFilter::controlOf(QWidget* w) const {
    while (w && w != m_surface) {
        QWidget* parent = w->parentWidget();
        const QString name = w->objectName();
        const bool pageOfTabs =
            qobject_cast<QStackedWidget*>(parent) && qobject_cast<QTabWidget*>(parent->parentWidget());
        // Names starting with qt_ belong to Qt's own inner parts. A tab page is passed over even
        // when named, so the climb reaches its tab widget.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !pageOfTabs)
            return w;
        w = parent;
    }
    return w;
}

const Tips::Row* TipFilter::rowFor(QWidget* w) const {
    QWidget* control = controlOf(w);
    while (control && control != m_surface && !control->isEnabled())
        control = controlOf(control->parentWidget());
    // Null when w lies outside the surface; a disabled surface gives no tip either.
    if (!control || !control->isEnabled())
        return nullptr;
    return Tips::find(control->objectName());
}

bool TipFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const QPoint at = m_surface->mapFromGlobal(move->globalPosition().toPoint());
        QWidget* under = m_surface->childAt(at);
        // childAt returns null over bare surface, which can have a tip of its own.
        if (!under && m_surface->rect().contains(at))
            under = m_surface;
        // A movement that a widget passes on to its parent is seen once, at
        // the widget under the pointer.
        if (under && under == watched) {
            if (const Tips::Row* row = rowFor(under))
                m_show(*row);
        }
    }
    return QObject::eventFilter(watched, event);
}
