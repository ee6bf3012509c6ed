/*
 * Lays out a dialog of fixed size, a picture above twelve lines of text, with every widget placed
 * by pixel coordinates in the constructor. Beyond the widgets it keeps a guarded pointer to an
 * owner window, which setOwner records and showEvent reads at each show to decide where the dialog
 * opens.
 */
#include "SecretWindow.h"

#include "FormGeometry.h"
#include "WindowPlacement.h"

#include <QLabel>
#include <QPixmap>
#include <QWindow>

SecretWindow::SecretWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSecret"));
    setWindowTitle(QStringLiteral("Frag hard, respawn smiling"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FormGeometry::useDialogFont(this);
    setFixedSize(FormGeometry::px(5970), FormGeometry::px(6165)); // 398 x 411

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Centred across the width: x is (398 - 200) / 2 = 99. The picture ends at y = 158, 8 pixels
    // above the start of the text.
    Image1->setGeometry((398 - 200) / 2, 8, 200, 150);
    Image1->setFrameShape(QFrame::Box);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/secret.png")));

    // Four short pieces of the program's own verse, each under a heading.
    const char* texts[12] = {
        "The Railgun Waltz",
        "One, two, three, and a slug through the hall,",
        "the camper in the corner never saw it at all.",
        "Lava Lullaby",
        "Hush now, little grunt, do not jump so near,",
        "the floor is warm and orange and the armour isn't here.",
        "Respawn Blues",
        "Woke up at the spawn point with a pistol in my hand,",
        "somebody took the quad again, I'll never understand.",
        "Last Frag Standing",
        "The timer's in the red and the score is tied at ten,",
        "one more rocket down the stairs and we'll go round again.",
    };
    int top = 166;
    // Rows 0, 3, 6 and 9 are headings with 4 pixels of extra space, so a group takes 52 pixels and
    // the last label ends at 166 + 4 * 52 = 374, inside the height of 411.
    for (int i = 0; i < 12; ++i) {
        auto* l = new QLabel(QString::fromLatin1(texts[i]), this);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        const bool heading = i % 3 == 0;
        if (heading) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
            top += 4;
        }
        l->setGeometry(12, top, 374, 16);
        top += 16;
        Labels[static_cast<size_t>(i)] = l;
    }
}

void SecretWindow::setOwner(QWidget* owner) {
    m_owner = owner;
    if (!owner)
        return;
    // Asking for the ids creates the native windows; before that windowHandle() may be null and
    // there would be nothing to tie together.
    winId();
    owner->window()->winId();
    if (windowHandle() && owner->window()->windowHandle())
        windowHandle()->setTransientParent(owner->window()->windowHandle());
}

void SecretWindow::showEvent(QShowEvent* event) {
    WindowPlacement::centreOnOwner(this, m_owner ? m_owner.data() : parentWidget());
    QDialog::showEvent(event);
}
