#include "FieldRules.h"

#include "CancelledClick.h"
#include "TypedLengthValidator.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#include <array>

namespace {

using Leave = FieldRules::Leave;
constexpr bool D = true; // digits only

// clang-format off
constexpr std::array<FieldRules::Row, 36> Table{{
    // name                  max  digits  leave check
    {"txtServerName",         0,  false,  Leave::None},
    {"txtMOTD",               0,  false,  Leave::None},
    {"txtAdminName",          0,  false,  Leave::None},
    {"txtAdminEmail",         0,  false,  Leave::None},
    {"txtAdminURL",           0,  false,  Leave::None},
    {"txtMaxPlayers",         3,  D,      Leave::None},
    {"txtInactivity",         3,  D,      Leave::None},
    {"txtPlayerRespawn",      3,  D,      Leave::None},
    {"txtRandomBots",         2,  D,      Leave::RandomBots},
    {"txtMinBots",            1,  D,      Leave::None},
    {"lblMap",                0,  false,  Leave::None},
    {"txtMapTimeLimit",       3,  D,      Leave::None},
    {"txtMapFragLimit",       3,  D,      Leave::None},
    {"txtMapCapturelimit",    3,  D,      Leave::None},
    {"txtMapGravity",         4,  D,      Leave::None},
    {"txtMapSpeed",           4,  D,      Leave::None},
    {"txtMapKnockback",       4,  D,      Leave::None},
    {"txtMaster_0",           0,  false,  Leave::None},
    {"txtMaster_1",           0,  false,  Leave::None},
    {"txtMaster_2",           0,  false,  Leave::None},
    {"txtMaster_3",           0,  false,  Leave::None},
    {"txtMaster_4",           0,  false,  Leave::None},
    {"txtQuad",               0,  D,      Leave::None},
    {"txtRespawn",            0,  D,      Leave::None},
    {"txtWarmUpTime",         3,  D,      Leave::None},
    {"txtNetIP",             15,  false,  Leave::None},
    {"txtNetPort",            5,  false,  Leave::None},
    {"txtMaxRate",            5,  false,  Leave::None},
    {"txtMinPing",            3,  D,      Leave::None},
    {"txtMaxPing",            3,  D,      Leave::None},
    {"txtServerPW",           0,  false,  Leave::None},
    {"txtConsolePW",          0,  false,  Leave::None},
    {"txtHunkMegs",           3,  D,      Leave::None},
    {"txtCDROM",              2,  false,  Leave::None},
    {"txtLogFile",            0,  false,  Leave::LogFileName},
    {"txtPrivateClients",     2,  false,  Leave::None},
}};
// clang-format on

} // namespace

std::span<const FieldRules::Row> FieldRules::rows() {
    return Table;
}

int FieldRules::maxLength(const QString& name) {
    for (const Row& row : Table) {
        if (name == QLatin1String(row.name))
            return row.maxLength;
    }
    return 0;
}

FieldRules::FieldRules(QWidget* window, LeaveCheck check, std::function<void()> beep)
    : QObject(window), m_window(window), m_check(std::move(check)), m_beep(std::move(beep)) {
    for (const Row& row : Table) {
        auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(row.name));
        if (!box)
            continue;
        m_rows.insert(box, &row);
        connect(box, &QObject::destroyed, this, [this](QObject* gone) { m_rows.remove(gone); });
        if (row.maxLength > 0)
            box->setValidator(new TypedLengthValidator(row.maxLength, box->text().size(), box));
        box->installEventFilter(this);
    }
}

void FieldRules::selectText(QLineEdit* box) {
    box->setSelection(0, int(box->text().size()));
}

void FieldRules::putText(QLineEdit* box, const QString& text) {
    const auto* limit = dynamic_cast<const TypedLengthValidator*>(box->validator());
    if (limit)
        limit->takeWhole(true);
    box->setText(text);
    if (limit)
        limit->takeWhole(false);
}

bool FieldRules::typedCharacterPasses(const QKeyEvent* key) {
    const QString text = key->text();
    // Keys that type nothing (cursor keys), shortcuts (Ctrl+V pastes, and a
    // pasted text is taken unchanged), Delete and the focus keys are no
    // typed characters.
    if (text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return true;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return true;
    default:
        break;
    }
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (!((code >= u'0' && code <= u'9') || code == 8))
            return false;
    }
    return true;
}

bool FieldRules::eventFilter(QObject* watched, QEvent* event) {
    const Row* row = m_rows.value(watched);
    // A box being destroyed is no longer a line edit.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!row || !box)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A menu closing, or the window coming back to the front with the
        // focus where it was, is no arrival of the focus; the focus put
        // into a box while the window was not yet active is one.
        const bool back = reason == Qt::PopupFocusReason ||
                          (reason == Qt::ActiveWindowFocusReason && m_focusAtDeactivation == box);
        m_focusAtDeactivation = nullptr;
        if (back)
            break;
        selectText(box);
        m_focusClick = reason == Qt::MouseFocusReason ? box : nullptr;
        break;
    }
    case QEvent::MouseButtonPress:
        // The press that gave the focus would put the cursor where it lands.
        if (m_focusClick == box) {
            m_focusClick = nullptr;
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (row->digitsOnly && !typedCharacterPasses(static_cast<QKeyEvent*>(event))) {
            if (m_beep)
                m_beep();
            return true;
        }
        break;
    case QEvent::FocusOut:
        m_focusClick = nullptr;
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
            m_focusAtDeactivation = box;
        // A box that has the focus back never lost it: its own focus-out
        // handling would clear the selection just made.
        if (row->leave != Leave::None && !leaving(box, *row, static_cast<QFocusEvent*>(event)->reason()))
            return true;
        break;
    default:
        break;
    }
    return false;
}

bool FieldRules::leaving(QLineEdit* box, const Row& row, int reason) {
    // The check's own message box, a menu, another window or program: none
    // of them is a move to another control of the window.
    if (m_checking || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return true;
    QWidget* next = QApplication::focusWidget();
    if (!next || next == box || next->window() != m_window)
        return true;

    m_checking = true;
    const bool passes = m_check(row.leave);
    // The focus goes back only where the box can hold it. When the move took
    // the box out of use (its page was left, its frame disabled), the move
    // stands and the text stays as it is: the check runs again the next
    // time the focus leaves the box.
    bool left = true;
    if (!passes && box->isVisible() && box->isEnabled()) {
        box->setFocus(Qt::OtherFocusReason);
        selectText(box);
        if (reason == Qt::MouseFocusReason)
            CancelledClick::start(next);
        left = !box->hasFocus();
    }
    m_checking = false;
    return left;
}
